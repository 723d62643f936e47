/*
 * Checks what is loaded ahead of the game: first the checksum list, which `MD5Installer` turns
 * into digests by address, then the sets of files that `LoginPreload` asks for in turn. The
 * fixture starts a run that stops before the login, so the request log is empty when a test
 * begins. Tests replace an answer or inject a fault first, then call `preload` or the installer,
 * and read the outcome from the request log, the shared `ComponentSetting` and the client's list
 * of calls.
 */
#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/LoginPreload.h"
#include "gameloader/MD5Installer.h"
#include "runtime/codec/Compression.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/gameloader/ScriptedClient.h"

namespace gameloader {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class PreloadTest : public test::ScriptedClientTest {
protected:
    // The checksum list isn't requested until a test sets up the installer or the preload, so a
    // test body can still replace it after this start.
    PreloadTest() { startWithoutLogin(); }

    void preload(bool fromRegister) {
        singleton<LoginPreload>().setup(config(), game().make<UserInfo>());
        singleton<LoginPreload>().load(fromRegister);
        rig.advance(5'000);
    }

    /// The files asked for since the last call.
    QStringList takeFiles() {
        // A file requested several times is listed once, at its first place, so repeated attempts
        // at an unreachable file don't disturb the expected order.
        QStringList files;
        for (const test::SentRequest& request : transport.requests())
            files << request.url.fileName();
        transport.forgetRequests();
        files.removeDuplicates();
        return files;
    }
};

TEST_F(PreloadTest, LoadsTheChecksumListOnceForTheLatestCaller) {
    // "both" is listed in each section with a different digest, to show which one wins: the check
    // section's "c". The other item sits one element deeper and is written with a backslash, yet
    // must be found under "ui/a.swf".
    transport.serve("resouececheck.sq", rt::zlibDeflate(R"(
        <r><check><Item name="both" md5="c"/></check>
           <x><version><Item name="both" md5="v"/><y><Item name="ui\a.swf" md5="a"/></y></version></x></r>)"));
    auto& settings = singleton<framework::ComponentSetting>();
    QStringList called;
    const auto ask = [&](const QString& caller) {
        // `caller` is captured by value because the callback may run long after `ask` has
        // returned.
        singleton<MD5Installer>().setup(config(), {rig.observer(), [&called, caller] { called << caller; }});
    };

    // The second request replaces the first one's callback while the list is still loading. The
    // third comes when the list is in and is answered without any time passing or a new download.
    ask("first");
    ask("second");
    rig.advance(1'000);
    ask("third");

    EXPECT_THAT(called, ElementsAre("second", "third"));
    EXPECT_EQ(transport.count(), 1);
    EXPECT_EQ(settings.getUrlMd5(settings.RESOURCE_PATH + "ui/a.swf"), "a");
    EXPECT_EQ(settings.getUrlMd5(settings.RESOURCE_PATH + "both"), "c");
    EXPECT_THAT(settings.checkMD5->keys(), ElementsAre(settings.RESOURCE_PATH + "both"));
    EXPECT_THAT(settings.MD5_OBJECT->items(), ElementsAre("c"));
}

TEST_F(PreloadTest, AMalformedChecksumListStopsTheStart) {
    transport.serve("resouececheck.sq", rt::zlibDeflate("<r><version>"));
    preload(false);

    EXPECT_EQ(rig.takeUncaughtErrors().size(), 1);
    // No other file may be requested, since the sets wait for a list that could be read.
    EXPECT_THAT(takeFiles(), ElementsAre("resouececheck.sq"));
}

/// Each section and each rule opened so many times around what the test puts inside.
QString nested(const QString& opening, const QString& inside, const QString& closing, int depth) {
    // The closing text must name its tags in reverse order: "<a><b>" needs "</b></a>".
    return opening.repeated(depth) + inside + closing.repeated(depth);
}

TEST_F(PreloadTest, NestedSectionsAndRulesCountWhatTheyHoldOnce) {
    // Read again at every level, either of these takes hours and gigabytes.
    constexpr int depth = 30'000;
    // The names differ, so the number of keys shows that no item was lost. Reading 30,000 items
    // again at each of 30,000 levels would make 900 million reads.
    QString items;
    for (int number = 0; number < depth; ++number)
        items += rt::format("<Item name='f{}' md5='m'/>", number);
    transport.serve("resouececheck.sq",
                    rt::zlibDeflate(nested("<version><check>", items, "</check></version>", depth).toUtf8()));
    // Each rule raises the version by one, and its file pattern matches nothing.
    constexpr int rules = 10'000;
    QString config = "<config>";
    for (int rule = 0; rule < rules; ++rule)
        config +=
            rt::format("<update><version from='{}' to='{}'><file value='none{}'/>", rule, rule + 1, rule);
    // The tags are closed only here, after the last rule, which puts each rule inside the one
    // before it. Applied in turn from version 0, they end at 10,000.
    config += QString("</version></update>").repeated(rules) + "</config>";
    auto& cache = singleton<framework::LoaderSavingManager>();
    cache.checkCloseShardObject();

    bool done = false;
    singleton<MD5Installer>().setup(rt::Xml::parse(config), {rig.observer(), [&done] { done = true; }});
    rig.advance(1'000);

    ASSERT_TRUE(done);
    const auto& settings = singleton<framework::ComponentSetting>();
    EXPECT_EQ(settings.MD5_OBJECT->items().size(), depth);
    EXPECT_EQ(settings.checkMD5->keys().size(), depth);
    const auto index = rig.service<rt::LocalObjects>().open("orvik/files")->data()->value("data");
    EXPECT_EQ(index.get("version").toInt(), rules);
}

TEST_F(PreloadTest, LoadsTheSetsInTurnEachOnce) {
    // Two files of the first set can't be fetched, which must not keep the second set from
    // loading.
    transport.inject("_dirty.txt", test::Fault::Unreachable);
    preload(true);

    const QStringList files = takeFiles();
    EXPECT_THAT(files.mid(0, 5), UnorderedElementsAre("resouececheck.sq", "mainloadingii.swf",
                                                      "zip_dirty.txt", "proxy_dirty.txt", "language.txt"));
    // The first five files may come in any order among themselves, but all of them before these
    // two.
    EXPECT_THAT(files.mid(5), UnorderedElementsAre("xml.png", "2.png"));
    EXPECT_THAT(client().calls, ElementsAre("paras(config)", "start(UserInfo, config, true)"));

    client().dispatch("coreUILoadComplete");
    preload(false);
    // The names first and second come from the client's module constants. The request log was
    // emptied above, so this also shows that no earlier file is fetched again, and the client is
    // neither configured nor started twice.
    EXPECT_THAT(takeFiles(), UnorderedElementsAre("first.swf", "second.swf", "5.png"));
    EXPECT_EQ(client().calls.size(), 2);
}

} // namespace
} // namespace gameloader
