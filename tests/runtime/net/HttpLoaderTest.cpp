/*
 * Drives a loader over a simulated transport and a virtual clock, so that minutes of waiting cost
 * no real time. A test scripts answers or faults by address, calls `fetch`, and compares the
 * logged events as one string. It then looks at the requests that the transport recorded. The
 * tests cover encoding, failures, size and time limits, redirects, and the lifetime of a request.
 */
#include "runtime/net/HttpLoader.h"

#include "runtime/net/HttpSettings.h"
#include "tests/runtime/net/NetLog.h"
#include "tests/support/TestTransport.h"

namespace {

using namespace rt;
using test::Answer;
using test::Fault;

struct HttpLoaderTest : testing::Test {
    QString fetch(const HttpRequest& request) {
        loader->load(request);
        // No event may be dispatched from inside `load`; a listener first hears of the request
        // once the clock moves.
        EXPECT_EQ(log.take(), "");
        EXPECT_TRUE(rig.advanceUntil([&] { return !loader->isLoading(); }, 600'000));
        return log.take();
    }

    void redirect(const QString& from, int status, const QString& to) {
        net.serve(from, Answer{.status = status, .body = "moved", .headers = {{"location", to}}});
    }

    test::Rig rig;
    test::TestTransport& net = rig.transport();
    // The loader needs the rig, and the log needs both, so these members must stay in this order.
    Ref<HttpLoader> loader = rig.make<HttpLoader>();
    test::NetLog log{rig, *loader};
};

TEST_F(HttpLoaderTest, FieldsKeepTheirOrderAndAreEscaped) {
    net.serve("", "\xEF\xBB\xBFñ");
    // The second "z" replaces the value of the first but keeps its place ahead of "a". The "%" of
    // "%41" is itself escaped, giving "%2541", so the server reads back the text as typed.
    const FormFields fields{{"z", "old"}, {"a", 0.5}, {"z", "a+b &=ñ%41"}};
    EXPECT_EQ(fetch({.url = "http://a/get?v=1#top", .fields = fields}), "200 complete");
    EXPECT_EQ(fetch({.url = "http://a/post", .method = HttpMethod::Post, .fields = fields}), "200 complete");

    const QByteArray encoded = "z=a%2Bb%20%26%3D%C3%B1%2541&a=0.5";
    // The fields join the query that the address already has, and "#top" is not sent.
    EXPECT_EQ(net.requests()[0].target(), "/get?v=1&" + encoded);
    EXPECT_EQ(net.requests()[1].body, encoded);
    EXPECT_EQ(net.requests()[1].fields(), fields);
    // The byte order mark in front of the served text is not part of `text()`.
    EXPECT_EQ(loader->text(), "ñ");
}

TEST_F(HttpLoaderTest, EveryFailureEndsOnceAndQuotesNoQuery) {
    net.serve("", "12345678");
    using Kind = NetworkFailure::Kind;
    // A fault before the head gives the error alone. One within the body comes after the status
    // has been reported, hence "200 #2032".
    const std::tuple<Fault, const char*, Kind> cases[] = {
        {Fault::Unreachable, "#2032", Kind::InputOutput},     {Fault::Forbidden, "#301", Kind::Security},
        {Fault::Untrusted, "#2032", Kind::Untrusted},         {Fault::Stall, "#2032", Kind::InputOutput},
        {Fault::StallInBody, "200 #2032", Kind::InputOutput}, {Fault::Cut, "200 #2032", Kind::InputOutput}};
    for (const auto& [fault, events, kind] : cases) {
        net.inject("/file", fault, 1);
        EXPECT_EQ(fetch({"http://me:secret@a/file?key=secret"}), events);
        // The message names the address without its user, password and query, since errors may end
        // up in logs.
        EXPECT_THAT(log.lastError(),
                    testing::AllOf(test::HasText("http://a/file"), testing::Not(test::HasText("secret"))));
        EXPECT_EQ(net.inFlight(), 0);
        ASSERT_TRUE(loader->networkFailure());
        EXPECT_EQ(loader->networkFailure()->kind, kind);
        EXPECT_EQ(loader->data(), "") << "half a body is no answer";
    }
    // These addresses fail through the usual error event, yet never reach the transport: the count
    // below stays at the six requests of the faults above.
    for (const char* address : {"file:///etc/passwd", "config.xml", "", "http://a:b/?key=secret"}) {
        EXPECT_EQ(fetch({address}), "#2032");
        EXPECT_THAT(log.lastError(), testing::Not(test::HasText("secret")));
    }
    // A line break in a header value would add a header of its own, so `load` throws at once and
    // sends nothing.
    EXPECT_THROW(loader->load({.url = "http://a/", .headers = {{"X-A", "1\r\nX-B: 2"}}}), Error);
    EXPECT_EQ(net.count(), 6);
}

TEST_F(HttpLoaderTest, ABodyPastItsLimitFailsAndIsNotKept) {
    rig.service<HttpSettings>().setMaxBody(100);
    const struct {
        qint64 limit;
        qsizetype size;
        /// False for a server that states no length, so that only the pieces tell.
        bool isSized;
        const char* events;
    } cases[] = {
        {0, 100, true, "200 complete"},      {0, 101, true, "200 #2032"},     {0, 101, false, "200 #2032"},
        {1000, 1000, false, "200 complete"}, {1000, 1001, true, "200 #2032"}, {10, 11, false, "200 #2032"},
    };
    for (const auto& [limit, size, isSized, events] : cases) {
        Answer answer{.body = QByteArray(size, 'x'), .pieces = 4};
        if (!isSized)
            answer.headers = {{"Content-Length", ""}};
        net.serve("/big", answer, 1);
        EXPECT_EQ(fetch({.url = "http://a/big", .maxBody = limit}), events) << limit << " " << size;
        const bool fits = QString(events).endsWith("complete");
        EXPECT_EQ(loader->data().size(), fits ? size : 0);
        if (!fits) {
            EXPECT_THAT(log.lastError(), test::HasText("Error #2032: answer too large"));
        }
    }
    EXPECT_EQ(net.requests().front().maxBody, 100) << "the transport may stop reading early";
}

TEST_F(HttpLoaderTest, TheTimeOutCountsSilenceOnly) {
    rig.service<HttpSettings>().setIdleTimeout(30'000);
    // The latency applies to each piece. Four pieces take 116 seconds, far more than the time-out,
    // but no single silence reaches 30.
    net.serve("/slow", Answer{.body = "abcd", .latency = 29'000, .pieces = 4});
    QList<qint64> progress;
    loader->addEventListener(ProgressEvent::PROGRESS, {rig.observer(), [&](ProgressEvent& event) {
                                                           progress << event.bytesLoaded()
                                                                    << event.bytesTotal();
                                                       }});
    EXPECT_EQ(fetch({"http://a/slow"}), "200 complete");
    // Pairs of bytes loaded and bytes total, one pair for each piece.
    EXPECT_EQ(progress, (QList<qint64>{1, 4, 2, 4, 3, 4, 4, 4}));

    net.serve("/slow", Answer{.body = "abcd", .latency = 29'000});
    net.inject("", Fault::StallInBody);
    const Millis start = rig.clock().now();
    EXPECT_EQ(fetch({"http://a/slow"}), "200 #2032");
    // The head comes after 29 seconds and restarts the count, then 30 seconds of silence end the
    // request.
    EXPECT_EQ(rig.clock().now() - start, 29'000 + 30'000);
}

TEST_F(HttpLoaderTest, ADeadlineEndsTheWholeRequestHoweverTheServerDrips) {
    // Longer than the longest latency below, so that only the deadline can end a request here.
    rig.service<HttpSettings>().setIdleTimeout(50'000);
    net.serve("/drip", Answer{.body = QByteArray(100, 'x'), .latency = 3000, .pieces = 100});
    net.serve("/slow", Answer{.body = "end", .latency = 40'000});
    net.serve("/moved", Answer{.status = 307, .headers = {{"location", "/slow"}}, .latency = 40'000});
    const struct {
        const char* path;
        Millis deadline;
        const char* events;
        Millis took;
    } cases[] = {
        {"/drip", 0, "200 complete", 300'000},       {"/drip", 60'000, "200 #2032", 60'000},
        {"/drip", 400'000, "200 complete", 300'000}, {"/moved", 0, "200 complete", 80'000},
        {"/moved", 60'000, "#2032", 60'000},
    };
    for (const auto& [path, deadline, events, took] : cases) {
        const Millis start = rig.clock().now();
        EXPECT_EQ(fetch({.url = QString("http://a") + path, .deadline = deadline}), events)
            << path << deadline;
        EXPECT_EQ(rig.clock().now() - start, took) << path << deadline;
        if (QString(events).endsWith("#2032")) {
            EXPECT_THAT(log.lastError(), test::HasText("Error #2032: timed out"));
            EXPECT_EQ(loader->data(), "") << "what came in time is no answer";
        }
    }
    EXPECT_EQ(net.inFlight(), 0);
}

TEST_F(HttpLoaderTest, RedirectsGiveNothingAway) {
    net.serve("", "end");
    redirect("https://a/1", 307, "/2");
    redirect("https://a/2", 302, "https://b/3");
    EXPECT_EQ(fetch({"https://a/1", HttpMethod::Post, {{"p", "x"}}, {{"X-Session", "s"}}}), "200 complete");
    EXPECT_EQ(loader->data(), "end");
    const auto sent = net.requests();
    // Within one origin a 307 repeats the method, the form and the headers.
    EXPECT_EQ(sent[1].method + sent[1].field("p") + sent[1].header("X-Session"), "POSTxs");
    // The 302 to another host turns the POST into a GET without form or headers, so the session
    // stays with the first server.
    EXPECT_EQ(sent[2].method + sent[2].body, "GET");
    EXPECT_TRUE(sent[2].headers.empty());

    // Refused are a step down from https to http, a scheme other than http, and a redirect to
    // itself that would never end.
    for (const char* target : {"http://a/plain", "file:///etc/passwd", "https://a/loop"}) {
        redirect("/loop", 301, target);
        EXPECT_EQ(fetch({"https://a/loop"}), "#2032") << target;
    }
    EXPECT_EQ(net.count("/plain"), 0);

    // A form sent on to another server would hand it the password.
    for (const int status : {307, 308}) {
        redirect("https://a/form", status, "https://b/form");
        redirect("https://a/get", status, "https://b/form");
        EXPECT_EQ(fetch({"https://a/form", HttpMethod::Post, {{"clave", "secret"}}}), "#2032");
        EXPECT_THAT(log.lastError(), test::HasText("unsafe redirect"));
        EXPECT_EQ(fetch({"https://a/get"}), "200 complete") << "a GET carries no form";
    }
    // Only the two GETs arrived there, one for each status.
    EXPECT_EQ(net.count("https://b/form"), 2);
}

// Where the answer must be the one to the form, a redirect that leaves the form behind leaves no answer.
TEST_F(HttpLoaderTest, ARedirectThatWouldDropTheFormFailsWhereTheFormMustReachTheAnswer) {
    net.serve("", "end");
    const HttpRequest form{.url = "https://a/form", .method = HttpMethod::Post, .fields = {{"texto", "x"}}};
    HttpRequest mustCarry = form;
    mustCarry.redirectMayDropForm = false;
    HttpRequest get = mustCarry;
    get.method = HttpMethod::Get;
    // These three statuses turn a POST into a GET, which is what would lose the form.
    for (const int status : {301, 302, 303}) {
        redirect("https://a/form", status, "/other");
        EXPECT_EQ(fetch(mustCarry), "#2032") << status;
        EXPECT_THAT(log.lastError(), test::HasText("redirect drops the form"));
        EXPECT_EQ(loader->data(), "");
        EXPECT_EQ(fetch(form), "200 complete") << "followed where the request allows it";
        EXPECT_EQ(fetch(get), "200 complete") << "a GET has no form to drop";
    }
    redirect("https://a/form", 307, "/other");
    EXPECT_EQ(fetch(mustCarry), "200 complete");
    EXPECT_EQ(net.requests().back().body, "texto=x");
    // Two requests for each of the three statuses, the plain form and the GET, plus the one after
    // the 307. The refused ones never went there.
    EXPECT_EQ(net.count("/other"), 7);
}

TEST_F(HttpLoaderTest, AListenerMayStartTheNextRequestOrClose) {
    net.serve("/bad", Answer{.status = 500, .body = "no"});
    net.serve("/good", "yes");
    loader->addEventListener(HttpStatusEvent::HTTP_STATUS, {rig.observer(), [&] {
                                                                if (loader->status() == 500)
                                                                    loader->load({"http://a/good"});
                                                            }});
    // The second `load` replaces the first from within its own event, so the 500 is followed by
    // neither an error nor a completion of its own.
    EXPECT_EQ(fetch({"http://a/bad"}), "500 200 complete");
    EXPECT_EQ(loader->data(), "yes");

    loader->addEventListener(ProgressEvent::PROGRESS, {rig.observer(), [&] { loader->close(); }});
    loader->load({"http://a/good"});
    rig.advance(600'000);
    // After `close` in a listener nothing more is reported, not even an error.
    EXPECT_EQ(log.take(), "200");
}

TEST_F(HttpLoaderTest, APendingRequestLivesUntilItEndsOrItsDomainCloses) {
    const auto game = rig.runtime().createDomain();
    // No reference to the loader is kept; the pending request alone keeps it alive. As nobody
    // listens for its error, the error turns up among the uncaught ones.
    game->make<HttpLoader>()->load({"http://nowhere/"});
    rig.advance(100);
    EXPECT_THAT(rig.takeUncaughtErrors(), testing::ElementsAre(test::HasText("#2032")));
    EXPECT_TRUE(game->objects().empty());

    game->make<HttpLoader>()->load({"http://nowhere/"});
    game->close();
    // Closing the domain cancels the request at once, without waiting for the clock.
    EXPECT_EQ(net.inFlight(), 0);
    rig.advance(100);
    EXPECT_TRUE(game->objects().empty());
}

} // namespace
