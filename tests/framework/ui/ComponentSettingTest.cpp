/*
 * Checks digest lookup, digest comparison and the building of resource paths, partly through the
 * script-side class and partly through C++, which must see the same tables and hooks.
 */
#include "framework/loader/DisplayLoaderStatics.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

using ComponentSettingTest = test::FrameworkTest;

TEST_F(ComponentSettingTest, DigestsAreLookedUpInNormalFormInALiveTable) {
    const rt::Value table = classNamed("com.fennick.ui.ComponentSetting").get("md5Dic");
    table.set("ui/core.png", "abc");
    table.set("ui/Capital.png", "def");

    // The lookup drops everything from the first question mark and lowers the case, which leaves
    // ui/core.png.
    EXPECT_EQ(settings().getUrlMd5("UI/Core.PNG?rnd=5?v=2"), "abc");
    EXPECT_EQ(settings().getUrlMd5("ui/Capital.png"), "orvik");
    EXPECT_EQ(settings().getUrlMd5("?rnd=1"), "");
    // The query goes before the path is split; otherwise its slash would make the name c.
    EXPECT_EQ(ComponentSetting::getMD5FileNameByFilePath("UI/Core.PNG?a=b/c"), "core.png");
}

TEST_F(ComponentSettingTest, AHeaderMustHoldTheWholeDigest) {
    const QString digest(32, 'a');
    // Five bytes stand before the 32 of the digest. One byte short or one byte different must
    // fail.
    const QByteArray wrapped = "12345" + digest.toUtf8();
    EXPECT_TRUE(ComponentSetting::compareMD5(wrapped, digest));
    EXPECT_FALSE(ComponentSetting::compareMD5(wrapped.chopped(1), digest));
    EXPECT_FALSE(ComponentSetting::compareMD5(wrapped.chopped(1) + "b", digest));
}

TEST_F(ComponentSettingTest, DebugModeDropsTheBaseAndAHookWinsOverBoth) {
    settings().RESOURCE_PATH = "http://res/";
    settings().LANGUAGE = "es";
    EXPECT_EQ(settings().getUISourcePath("battle"), "http://res/ui/es/swf/battle.swf");

    singleton<DisplayLoaderStatics>().isDebug = true;
    EXPECT_EQ(settings().getUIConfigZIPPath(), "ui/es/xml/xml.png");
    // The map path keeps the base even in debug mode.
    EXPECT_EQ(settings().getBattleMapPath(7), "http://res/sceneIma/7/map7.swf");

    settings().ResloveConfigUISourcePathCall = {rig.observer(),
                                                [](const QString& name) { return name + "!"; }};
    // The hook's result is used as it is, with neither base nor language added.
    EXPECT_EQ(classNamed("com.fennick.ui.ComponentSetting").call("getUISourcePath", {"battle"}), "battle!");
}

} // namespace
} // namespace framework
