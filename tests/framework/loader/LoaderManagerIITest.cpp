/*
 * Checks the order in which the load queue sends requests, what it shares or serves from the
 * cache, and how it retries, clears and reports. A test puts loads in with a priority, lets the
 * clock run with settle(), and compares two records: the file names the server was asked for and
 * the labels that completions left behind. Many tests first start a priority 0 load to keep the
 * later ones waiting, so the order of the load calls is part of what is tested.
 */
#include "runtime/codec/Compression.h"
#include "runtime/core/Function.h"
#include "tests/framework/loader/QueueTest.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LoaderManagerIITest : test::QueueTest {
    // Labels a completion so that order and outcome can be read from one list: content leaves the
    // label alone, and null adds " null" to it.
    LoaderInfo::Completion note(const QString& label) {
        return {rig.observer(), [this, label](LoaderInfo&, const rt::Value& content) {
                    completed << (content.isNull() ? label + " null" : label);
                }};
    }

    // The label joins file and priority, as in "a@8", which tells apart several loads of one file.
    void load(const QString& file, int priority = 8, int type = LoaderInfo::BYTE_LOADER) {
        queue().load(base + file, type, priority, note(rt::format("{}@{}", file, priority)));
    }

    /// Keeps everything else waiting until it has come in.
    void block(const QString& file = "block", int type = LoaderInfo::BYTE_LOADER) { load(file, 0, type); }

    // File names in the order the requests were made. Queries are left out, and a retry appears as
    // a further entry.
    QStringList requested() {
        QStringList files;
        for (const auto& request : server().requests())
            files << request.url.fileName();
        return files;
    }

    QStringList completed;
};

TEST_F(LoaderManagerIITest, ThreeRunAtOnceAndTheRestGoByPriorityAndNewestFirst) {
    for (const char* file : {"a", "b", "c", "old", "new"})
        load(file);
    load("low", 1);
    load("high", 9);
    EXPECT_THAT(requested(), ElementsAre("a", "b", "c"));
    // Priority 0 does not wait for one of the three places, which is why four are in flight.
    load("now", 0);
    EXPECT_EQ(server().inFlight(), 4);
    // Only waiting records count: "old" and "new" still wait at 8, while "now" is already running
    // and so leaves nothing at 0.
    EXPECT_TRUE(queue().hasPrority(8));
    EXPECT_FALSE(queue().hasPrority(0));

    settle();
    // As places come free, 9 goes before 8 and 8 before 1; within 8 the later "new" overtakes
    // "old".
    EXPECT_THAT(requested(), ElementsAre("a", "b", "c", "now", "high", "new", "old", "low"));
    EXPECT_EQ(completed.size(), 8);
}

TEST_F(LoaderManagerIITest, ARunningNineOrTenHoldsLowerPrioritiesBack) {
    load("nine", 9);
    load("eight", 8);
    load("nine2", 9);
    load("now", 0);
    load("ten", 10);
    // While a nine runs, another nine may start, but "eight" may not, and neither may "now",
    // although priority 0 otherwise starts at once.
    EXPECT_THAT(requested(), ElementsAre("nine", "nine2"));
    settle();
    EXPECT_THAT(requested(), ElementsAre("nine", "nine2", "now", "ten", "eight"));
}

TEST_F(LoaderManagerIITest, WaitingDuplicatesShareADownloadUnlessItIsText) {
    block("a");
    load("a", 8);
    load("a", 4, LoaderInfo::UN_COMPRESS_TEXT_LOADER);
    load("a", 0);
    settle();
    // The first label belongs to the running load. The three that waited for it then complete in
    // the reverse of the order they were put in, from the one download.
    EXPECT_THAT(completed, ElementsAre("a@0", "a@0", "a@4", "a@8"));
    EXPECT_EQ(server().count(), 1);

    block("text", LoaderInfo::TEXT_LOADER);
    load("text");
    settle();
    // A running TEXT_LOADER download is not shared, so the waiting load of the same file makes a
    // second request.
    EXPECT_EQ(server().count("text"), 2);
}

TEST_F(LoaderManagerIITest, AWaitingRecordIsServedFromTheCacheByTheNextLoad) {
    list("text");
    load("text", 9, LoaderInfo::TEXT_LOADER);
    load("text", 4);
    load("slow", 0);
    // "slow" can only be sent once the nine has finished, so at this point the text is in the
    // cache while "text@4" still waits behind "slow".
    ASSERT_TRUE(rig.advanceUntil([&] { return server().count("slow") == 1; }));
    // No settle() follows: the call itself must notice that the waiting record can be served from
    // the cache.
    load("other");
    EXPECT_THAT(completed, ElementsAre("text@9", "text@4"));
}

TEST_F(LoaderManagerIITest, RequestsCarryTheDigestTheMarkerOrARandomNumber) {
    list("listed");
    // The address is lowercased and its own query replaced, so "Listed?v=1" is sent as /listed
    // with the listed digest as rnd. With urlArgs given, as for "own", no rnd is added.
    fetch("Listed?v=1", LoaderInfo::BYTE_LOADER);
    fetch("unlisted", LoaderInfo::BYTE_LOADER);
    fetch("own", LoaderInfo::BYTE_LOADER, {.urlArgs = rt::FormFields{{"id", 7}}});
    queue().load("relative.sq", LoaderInfo::TEXT_LOADER, 8);

    const auto sent = server().requests();
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0].target(), "/listed?rnd=" + digest.toUtf8());
    EXPECT_EQ(sent[1].target(), "/unlisted?rnd=orvik");
    EXPECT_EQ(sent[2].target(), "/own?id=7");
    EXPECT_THAT(sent[3].url.toString(), test::HasText(base + "relative.sq?rnd=0."));
}

TEST_F(LoaderManagerIITest, EachTypeGetsItsOwnContent) {
    server().serve("packed", rt::zlibDeflate("año"));
    server().serve("empty", QByteArray());
    EXPECT_EQ(fetch("packed", LoaderInfo::COMPRESS_TEXT_LOADER), "año");
    // A file that was never given to the server is answered with its own name, which several tests
    // here rely on.
    EXPECT_EQ(fetch("plain", LoaderInfo::UN_COMPRESS_TEXT_LOADER), "plain");
    EXPECT_EQ(fetch("plain", LoaderInfo::TEXT_LOADER), QByteArray("plain"));
    EXPECT_EQ(fetch("plain", 6), nullptr);
    EXPECT_EQ(fetch("empty", LoaderInfo::BYTE_LOADER), nullptr);
}

TEST_F(LoaderManagerIITest, AFailureIsRetriedThriceThenReportedAndRemembered) {
    // Status 400 is a failure while 399, used further down, is still a success, so the two mark
    // the limit.
    server().serve("gone", {.status = 400, .body = "error page"});
    QString stack;
    const auto onError = [&] {
        stack = rt::Error("here").stackText();
        completed << "error";
        load("next");
    };
    queue().load(base + "gone", LoaderInfo::BYTE_LOADER, 8, note("gone"),
                 {.errorFun = {rig.observer(), onError}});
    settle();
    // The error handler runs before the completion with null, and a load started inside the
    // handler is carried out normally.
    EXPECT_THAT(completed, ElementsAre("error", "gone null", "next@8"));
    EXPECT_THAT(stack,
                testing::AllOf(test::HasText("BaseLoaderII/onLoadError"), test::HasText("__onIOError")));
    EXPECT_FALSE(queue().isLoaded(base + "gone"));

    load("GONE?again");
    EXPECT_EQ(completed.last(), "GONE?again@8 null");
    // One request and three retries make four. The load just above added none, because the
    // remembered failure answered it at once.
    EXPECT_EQ(server().count("gone"), 4);

    server().serve("gone", {.status = 399, .body = "back"});
    queue().forget(base + "Gone");
    EXPECT_EQ(fetch("gone", LoaderInfo::BYTE_LOADER), QByteArray("back"));
}

TEST_F(LoaderManagerIITest, ARetryKeepsAnyRequestButAPlainFileWhole) {
    const struct {
        const char* method;
        rt::FormFields sent;
        rt::FormFields retried;
        test::Fault fault;
    } cases[] = {
        {"GET", {{"rnd", 1}}, {}, test::Fault::Cut},
        {"GET", {{"rnd", 1}, {"id", 2}}, {{"rnd", 1}, {"id", 2}}, test::Fault::Unreachable},
        {"POST", {{"rnd", 1}}, {{"rnd", 1}}, test::Fault::Forbidden},
    };
    for (const auto& [method, sent, retried, fault] : cases) {
        server().forgetRequests();
        // The empty name lets the fault strike whichever file is asked for, and the 1 limits it to
        // the first attempt.
        server().inject("", fault, 1);
        EXPECT_EQ(fetch("file", LoaderInfo::UN_COMPRESS_TEXT_LOADER, {.urlArgs = sent, .method = method}),
                  "file");
        ASSERT_EQ(server().count(), 2);
        EXPECT_EQ(server().requests()[1].method, server().requests()[0].method);
        EXPECT_EQ(server().requests()[1].fields(), retried);
    }
}

TEST_F(LoaderManagerIITest, ProgressFollowsTheBody) {
    server().serve("big", {.body = QByteArray(100, 'x'), .pieces = 2});
    QList<double> fractions;
    const auto onProgress = [&](LoaderInfo& info) { fractions << info.bytesLoaded / info.bytesTotal; };
    fetch("big", LoaderInfo::BYTE_LOADER, {.progress = {rig.observer(), onProgress}});
    // Two pieces of 50 bytes out of 100 give 50 / 100 and then 100 / 100.
    EXPECT_THAT(fractions, ElementsAre(0.5, 1));
}

TEST_F(LoaderManagerIITest, AFinishedDownloadLetsGoOfItsCaller) {
    auto caller = rig.make<rt::EventDispatcher>();
    const rt::Weak<rt::EventDispatcher> watched = caller;
    fetch("a", LoaderInfo::BYTE_LOADER,
          {.progress = {caller.get(), [] {}}, .errorFun = {caller.get(), [] {}}});
    // This was the last strong reference held by the test, so the object survives only if the
    // finished load still keeps one through its handlers.
    caller = nullptr;
    EXPECT_FALSE(watched);
}

TEST_F(LoaderManagerIITest, ClearsDropWaitingRecordsAndMuteTheMatchingFetch) {
    block("a");
    load("b", 8);
    load("a", 8);
    load("c", 7);
    load("preload", 1);
    queue().clearLoaderInfoBypriority(8);
    // The first clear leaves "c" waiting at 7. The second then drops it too but spares the preload
    // at priority 1.
    EXPECT_TRUE(queue().hasPrority(7));
    queue().removeCanClearList();
    settle();
    EXPECT_THAT(completed, ElementsAre("preload@1"));
    // The running download of "a" loses its completion but is not broken off, so the file still
    // ends up loaded.
    EXPECT_TRUE(queue().isLoaded(base + "a"));
}

TEST_F(LoaderManagerIITest, ByNameAFunctionIsCalledAndCanBeCleared) {
    const rt::Value instance = classNamed("com.fennick.loader.LoaderManagerII").get("instance");
    const auto function = rt::Function::create([&](const rt::Arguments& arguments) {
        completed << arguments[0].get("url").toString();
        return rt::Value();
    });
    instance.call("load", {base + "running", 1, 10, function});
    instance.call("load", {base + "waiting", 1, 8, function});
    // Silences both the running and the waiting load made with this function. It has no lasting
    // effect on the function, as the later load of "kept" shows.
    instance.call("clearLoaderInfoByCompleteFunction", {function});
    instance.call("load", {base + "kept", 1, 8, function});
    instance.call("load", {base + "silent", 1, 10, nullptr});
    settle();
    EXPECT_THAT(completed, ElementsAre(base + "kept"));
    EXPECT_EQ(instance.call("isLoaded", {base + "silent"}), true);
}

TEST_F(LoaderManagerIITest, ACompletionThatThrowsLoadsOrClearsLeavesTheQueueRunning) {
    // Does three awkward things in one completion: adds a load, clears a priority that has waiting
    // records, and throws.
    const auto unruly = [&] {
        load("nested", 5);
        queue().clearLoaderInfoBypriority(7);
        throw rt::Error("from a completion");
    };
    queue().load(base + "a", LoaderInfo::BYTE_LOADER, 0, {rig.observer(), unruly});
    load("a", 7);
    load("dropped", 7);
    load("first", 8);
    settle();
    // "a@7" shares the download that has just finished, so the clear does not reach it, while
    // "dropped" was still waiting and goes.
    EXPECT_THAT(completed, ElementsAre("a@7", "first@8", "nested@5"));
    EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(test::HasText("from a completion")));
}

TEST_F(LoaderManagerIITest, AGameUnloadedInsideACompletionAsksForNothingMore) {
    // Closes the domain while the queue is still handing out the result of "a", with one duplicate
    // and one other file waiting.
    queue().load(base + "a", LoaderInfo::BYTE_LOADER, 0, {rig.observer(), [&] { rig.domain().close(); }});
    load("a", 8, LoaderInfo::DISPLAY_LOADER);
    load("b");
    settle();
    EXPECT_THAT(requested(), ElementsAre("a"));
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(LoaderManagerIITest, ASecondRunServesListedFilesWithoutARequest) {
    const QStringList files{"same", "changed", "unlisted"};
    list("same");
    list("changed");
    for (const QString& file : files)
        fetch(file, LoaderInfo::BYTE_LOADER);
    cache().saveFilesToLocal();
    settle();

    nextRun();
    list("same");
    // The stored copy of "changed" no longer has the listed digest, and "unlisted" has none to
    // compare, so both are requested again. Only "same" can come from storage.
    list("changed", QString(32, 'b'));
    for (const QString& file : files)
        EXPECT_EQ(fetch(file, LoaderInfo::BYTE_LOADER), file.toUtf8());
    EXPECT_THAT(requested(), ElementsAre("changed", "unlisted"));

    block();
    // A cached file completes inside the call, even though a priority 0 load is running.
    load("same");
    EXPECT_THAT(completed, ElementsAre("same@8"));
    // With removeLoaded set, the cached copy is not handed over at once, so the list does not
    // grow.
    queue().load(base + "same", LoaderInfo::BYTE_LOADER, 8, note("queued"), {.removeLoaded = true});
    EXPECT_EQ(completed.size(), 1);
}

} // namespace
} // namespace framework
