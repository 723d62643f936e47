/*
 * Checks how the game leaves for other addresses and how it reacts to messages from the page
 * around it. The same departures are tried without a page, in a page, and in a page that has
 * declared itself a desktop client, and each setting takes a different route: an opened link, a
 * script or a named page function. In the other direction, page messages become sound events or
 * open the settings panel.
 */
#include "gameloader/manager/ExternalInterfaceManager.h"

#include "gameloader/manager/DesktopManager.h"
#include "runtime/device/PageBridge.h"
#include "tests/support/TestDevice.h"
#include "tests/support/Testing.h"

namespace gameloader {
namespace {

using ::testing::ElementsAre;
using Link = test::TestShell::Link;

class ExternalInterfaceManagerTest : public ::testing::Test {
protected:
    void leaveInEveryWay() {
        bridge.AASRegisterPath("https://a/");
        bridge.existGame("https://b/", true);
        bridge.existGame("https://c/", false);
        bridge.setFavorite("site", "name");
        // The address holds a backslash, a quotation mark and a line break, which would each end
        // or spoil a script's string literal if passed on unescaped.
        bridge.leaveToLoginPath("https://d/\\\"\n");
    }

    // `rig` has to stay the first member, as the two references below are initialised from it.
    test::Rig rig;
    ExternalInterfaceManager& bridge = rig.domain().singleton<ExternalInterfaceManager>();
    std::vector<Link>& opened = rig.device().shell().opened;
};

TEST_F(ExternalInterfaceManagerTest, WithoutAPageOnlyLeavesToTheLogin) {
    bridge.AASRegisterPath("https://a/");
    bridge.existGame("https://b/", true);
    bridge.leaveToLoginPath("https://d/");

    // The other two calls do nothing without a page.
    EXPECT_THAT(opened, ElementsAre(Link{"https://d/", "_self"}));
    EXPECT_TRUE(bridge.getBrowerType().isNull());
}

TEST_F(ExternalInterfaceManagerTest, InAPageQuotesTheAddressesOfItsScripts) {
    test::TestPage& page = rig.device().hostInPage();

    leaveInEveryWay();

    // The second argument of `existGame` picks the route: true opens the address in the same
    // window, false hands the page a script.
    EXPECT_THAT(opened, ElementsAre(Link{"https://a/", "_blank"}, Link{"https://b/", "_self"}));
    EXPECT_THAT(page.calls, ElementsAre(test::HasText(R"(="https://c/";)"), "addfavorite(site, name)",
                                        test::HasText(R"(="https://d/\\\"\n";)")));
}

TEST_F(ExternalInterfaceManagerTest, LeavesNavigationToADesktopClient) {
    test::TestPage& page = rig.device().hostInPage();
    rig.domain().singleton<DesktopManager>().checkIsDesktop();
    // Asking isn't enough: the game counts as a desktop client only once the page has replied, so
    // this must come before the departures.
    rig.service<rt::PageBridge>().answer("SetIsDesktop");

    leaveInEveryWay();

    EXPECT_THAT(page.calls, ElementsAre("IsDesktop()", "navigateToURL(https://b/)", "ExitGameToLogin()",
                                        test::HasText("https://c/"), "WindowReturn()"));
}

TEST_F(ExternalInterfaceManagerTest, AnswersThePage) {
    rig.device().hostInPage();
    QStringList heard;
    for (const char* type : {ExternalInterfaceManager::SOUND_ON, ExternalInterfaceManager::SOUND_OFF})
        bridge.addEventListener(type, {rig.observer(), [&](rt::Event& event) { heard << event.type(); }});
    // The handlers for page messages are in place only after `setup`, so the answers have to
    // follow it.
    bridge.setup();

    for (const char* name : {"SetSoundOff", "SetSoundOn", "PopSetPanel"})
        rig.service<rt::PageBridge>().answer(name);

    // The order is that of the messages, not that in which the listeners were added.
    EXPECT_THAT(heard, ElementsAre("SOUND_OFF", "SOUND_ON"));
    EXPECT_EQ(rig.device().shell().settingsPanels, 1);
}

} // namespace
} // namespace gameloader
