/*
 * Drives the launcher against a scripted client and checks what the player sees, what the client
 * is told and what stays in the file cache. A test brings the run to the point before the login
 * with `prepare`, starts the launcher with `lunch`, then plays the client's part through `report`
 * and dispatched events. The screen and the final callback write to the same list, `shown`, so
 * their relative order can be checked. Time is simulated, and nothing proceeds unless `rig` is
 * advanced.
 */
#include "gameloader/NormalLuncher.h"

#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/LoginPreload.h"
#include "gameloader/MD5Installer.h"
#include "runtime/codec/Zip.h"
#include "tests/gameloader/ScriptedClient.h"
#include "tests/support/Movies.h"

namespace gameloader {
namespace {

using framework::ComponentSetting;
using framework::LoaderSavingManager;
using test::HasText;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes to the fixture's list instead of its own, so the record outlives the screen, which the
// launcher is done with once it has called `hide`.
class RecordingScreen final : public ProgressScreen {
public:
    explicit RecordingScreen(QStringList& shown) : shown_(shown) {}

    void setProgress(int value) override { shown_ << rt::toText(value); }
    void setItemLoaderInfo(double pro, const QString& name) override {
        shown_ << name + ' ' + rt::toFixed(pro, 1);
    }
    void hide() override { shown_ << "hide"; }

private:
    QStringList& shown_;
};

class NormalLuncherTest : public test::ScriptedClientTest {
protected:
    void prepare() {
        startWithoutLogin();
        cache().checkCloseShardObject();
        singleton<MD5Installer>().setup(config());
        rig.advance(1'000);
    }

    void lunch() {
        const auto userInfo = game().make<UserInfo>();
        userInfo->userId = 7;
        game().make<NormalLuncher>()->lunch(config(), userInfo, stage(), game().make<RecordingScreen>(shown),
                                            {rig.observer(), [this] { shown << "callback"; }});
        rig.advance(1'000);
    }

    // Nothing is pushed to the launcher: the figures are left in the client's `proObj`, and the
    // second that follows gives the launcher time to read them there.
    void report(double total, double sub, const QString& name) {
        client().proObj =
            rt::Dictionary::create({{"totalPro", total}, {"subPro", sub}, {"subProName", name}});
        rig.advance(1'000);
    }

    LoaderSavingManager& cache() { return singleton<LoaderSavingManager>(); }
    // The lookup needs the file's listed digest, so it gives a meaningful answer only after
    // `prepare` has loaded the checksum list.
    bool isCached(const QString& file) {
        const QString address = singleton<ComponentSetting>().RESOURCE_PATH + file;
        return cache().loadCachedFile(address, singleton<ComponentSetting>().getUrlMd5(address)).has_value();
    }

    QStringList shown;
};

TEST_F(NormalLuncherTest, HandsTheClientItsServerAfterTheLogin) {
    start();
    ASSERT_TRUE(rig.advanceUntil([this] { return !client().calls.isEmpty(); }));

    EXPECT_THAT(client().calls, ElementsAre("lunch(localhost:5000, 1001)"));
    EXPECT_TRUE(singleton<framework::ComponentFactory>().creat("probe"));
}

TEST_F(NormalLuncherTest, ShowsEachChangeOfProgressUntilTheClientIsUp) {
    prepare();
    // Two pieces make the download report twice, at 0.5 and at 1.0.
    transport.serve("2.png", {.body = *server.resources().file("2.png"), .pieces = 2});
    lunch();
    // Emptying the list here leaves the second expectation with the client's reports alone.
    EXPECT_THAT(std::exchange(shown, {}),
                ElementsAre("18", "Uploading... 2.png 0.5", "37", "Uploading... 2.png 1.0", "43",
                            "Uploading... xml.png 1.0"));

    // A line appears only for what has changed: the total 56.25 is reported twice but "99" is
    // shown once, and the third report, which changes just the name, adds only "core 0.0". The
    // repeated event and the late report must add nothing after "callback".
    report(0, 0, "");
    report(56.25, 0, "");
    report(56.25, 0, "core");
    report(150, 0.5, "core");
    client().dispatch("coreSetupLoadComplete");
    client().dispatch("coreSetupLoadComplete");
    report(3, 1, "late");

    EXPECT_THAT(shown, ElementsAre("44", " 0.0", "99", "core 0.0", "142", "core 0.5", "hide", "callback"));
    EXPECT_FALSE(find<RecordingScreen>());
}

TEST_F(NormalLuncherTest, AsksThePageForOneRefreshWhenTheClientStalls) {
    prepare();
    lunch();
    test::TestPage& page = rig.device().hostInPage();

    report(10, 0, "");
    rig.advance(28'000);
    // A changed total restarts the wait. Before the first expectation 58.9 seconds have passed
    // since the first report began, but only 29.9 since this one; the next 300 ms take it past 30
    // seconds.
    report(11, 0, "");
    rig.advance(28'900);
    EXPECT_THAT(page.calls, IsEmpty());
    rig.advance(300);
    EXPECT_THAT(page.calls, ElementsAre(HasText("reload")));
    // Neither new progress nor another full minute may lead to a second refresh.
    report(12, 0, "");
    rig.advance(60'000);
    EXPECT_EQ(page.calls.size(), 1);
}

TEST_F(NormalLuncherTest, RetriesAThrowingClientEverMoreSlowly) {
    prepare();
    client().failures = 8;
    lunch();
    rig.advance(300'000);

    const auto reports = transport.requests("logReuest");
    std::vector<rt::Millis> seconds;
    // Eight failures give eight reports and so seven gaps. The wait doubles from 2 seconds to 32
    // and then stays at 60, 182 seconds in all, which fits into the 300 advanced above.
    for (std::size_t next = 1; next < reports.size(); ++next)
        seconds.push_back((reports[next].time - reports[next - 1].time) / 1000);
    EXPECT_THAT(seconds, ElementsAre(2, 4, 8, 16, 32, 60, 60));
    EXPECT_EQ(reports.at(0).field("text"), "UserId:7  Failed to resolve core DB, please refresh2.png");
    EXPECT_EQ(reports.at(0).field("level"), "5000");
    // The retries call the module already loaded; they don't download it again.
    EXPECT_EQ(transport.count("2.png"), 1);

    shown.clear();
    report(1, 0, "");
    client().dispatch("coreSetupLoadComplete");
    EXPECT_THAT(shown, ElementsAre("44", " 0.0", "hide", "callback"));
}

TEST_F(NormalLuncherTest, FetchesAModuleWithoutTheClientAnew) {
    prepare();
    // The leading bytes are the real file's, so only the movie behind them differs: it is empty
    // and defines no client. The answer holds for one request, and the second gets the real
    // module.
    const QByteArray header = server.resources().file("2.png")->left(ComponentSetting::wrappedPayloadOffset);
    transport.serve("2.png", {.body = header + test::packMovie("<movie/>")}, 1);
    lunch();
    EXPECT_THAT(client().calls, IsEmpty());

    rig.advance(2'000);
    EXPECT_EQ(client().calls.size(), 1);
    EXPECT_EQ(transport.count("2.png"), 2);
    EXPECT_EQ(transport.count("logReuest"), 1);
}

TEST_F(NormalLuncherTest, AModuleThatFailedToStartIsGoneFromTheNextRunsCache) {
    prepare();
    lunch();
    // What is saved here outlasts `kill`, so the second run starts with both files cached. Its
    // failed start must drop the module's entry and leave the archive's.
    cache().saveFilesToLocal();
    rig.advance(1'000);
    kill();

    prepare();
    ASSERT_TRUE(isCached("2.png"));
    client().failures = 1;
    lunch();
    kill();

    prepare();
    EXPECT_FALSE(isCached("2.png"));
    EXPECT_TRUE(isCached(ARCHIVE));
}

TEST_F(NormalLuncherTest, ABadArchiveSaysWhatIsWrongAndLeavesTheCache) {
    // With the genuine header the last two bodies get past the digest check and fail later, one as
    // a zip and the other as the XML inside it.
    const QByteArray header = server.resources().file(ARCHIVE)->left(ComponentSetting::wrappedPayloadOffset);
    const std::pair<test::Answer, QString> cases[] = {
        {{.status = 404}, "xml.png is missing"},
        {{.body = QByteArray(100, 'x')}, "xml.png does not match its listed digest"},
        {{.body = header + "no zip"}, "xml.png cannot be read"},
        {{.body = header + rt::writeZip({{"styles", "<open>"}})}, "xml.png cannot be read"},
    };
    for (const auto& [answer, error] : cases) {
        transport.serve("xml.png", answer);
        prepare();
        lunch();
        EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(HasText(error)));
        EXPECT_FALSE(isCached(ARCHIVE));
        EXPECT_THAT(client().calls, IsEmpty());
        kill();
    }
}

TEST_F(NormalLuncherTest, AsksAgainForWhatThePreloadMissed) {
    prepare();
    transport.inject(".png", test::Fault::Unreachable);
    singleton<LoginPreload>().setup(config(), game().make<UserInfo>());
    singleton<LoginPreload>().load(false);
    rig.advance(1'000);
    // With the images unreachable, the preload ends in one error about the parser class, which the
    // module 2.png would have brought.
    EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(HasText("ConfigParaser")));

    transport.clearFaults();
    // The failed preload must not count as a finished one: the launcher fetches the files itself
    // and succeeds at the first attempt, without a failure report.
    lunch();
    EXPECT_EQ(client().calls.size(), 1);
    EXPECT_EQ(transport.count("logReuest"), 0);
}

} // namespace
} // namespace gameloader
