/*
 * Breaks one request of the start at a time and checks whether the game still comes up, which
 * error is logged and how often the request is tried. The parameterised tests differ only in the
 * fault they put on the transport; they then hand over to a shared run that starts, signs in and
 * lets the watched time pass. The tests on the plain fixture cover failures that come together,
 * one that is lifted midway, and a login the service itself refuses.
 */
#include "framework/ui/ComponentSetting.h"
#include "tests/road/RoadTest.h"

namespace test {
namespace {

enum class End { GameComesUp, StartStops };

// One row of the table. `pattern` picks the requests to break and also the ones to count, so it
// should match no other request of the start.
struct FailingRequest {
    const char* name;
    const char* pattern;
    End end;
    /// What the error line says when the request fails, and when it is answered with noise. Empty for none.
    QString failed;
    // Differs from `failed` where noise gets further than no answer: the style archive is
    // "missing" after an error status, but "does not match" after noise.
    QString garbled;
    /// In `watchedTime`, with the retries and the launcher's probes.
    int mostRequests;
};

// GoogleTest finds this overload through the argument's namespace, and PrintToStringParamName
// makes the test names from it, so a row's name must be unique and hold only letters, digits and
// underscores.
void PrintTo(const FailingRequest& request, std::ostream* out) {
    *out << request.name;
}

/// Enough for every try of a download to time out.
constexpr rt::Millis watchedTime = 200'000;

// Without the checksum list nobody knows that the archive begins with a digest.
const FailingRequest failingRequests[] = {
    {"Ticket", "/ticket", End::StartStops, "ticket: HTTP", "ticket: HTTP", 1},
    {"LoaderMovie", "LoadingAir.swf", End::GameComesUp, "la copia del APK", "la copia del APK", 3},
    {"Configuration", "config.xml", End::StartStops, "#2044", "XML is malformed", 1},
    {"SelectList", "loginselectlist", End::StartStops, "Load selectList fail! Please", "XML is malformed", 3},
    {"Login", "/login", End::StartStops, "Load selectList fail! please", "XML is malformed", 1},
    {"ChecksumList", "resouececheck.sq", End::StartStops, "xml.png cannot be read", "xml.png cannot be read",
     4},
    {"LoadingScreen", "mainloading.swf", End::GameComesUp, "", "", 5},
    {"Background", "background.jpg", End::GameComesUp, "", "", 4},
    {"ClientCode", "/resa/2.png", End::StartStops, "", "", 32},
    {"StyleArchive", "xml.png", End::StartStops, "xml.png is missing", "xml.png does not match", 4},
};

class FailingRequestTest : public RoadTest, public ::testing::WithParamInterface<FailingRequest> {
protected:
    // The fault has to be in place before this is called, since the requests go out from `start()`
    // on. An empty `error` skips the check of the journal.
    void checkRun(const QString& error) {
        const FailingRequest& request = GetParam();
        start();
        signIn();
        rig.advance(watchedTime);

        EXPECT_EQ(marcha().juegoArrancado, request.end == End::GameComesUp);
        // The lower bound matters as much as the upper: a pattern that no longer matches anything
        // counts 0 and fails here, where otherwise a row ending in GameComesUp would pass without
        // having broken anything.
        EXPECT_THAT(transport.count(request.pattern),
                    ::testing::AllOf(::testing::Ge(1), ::testing::Le(request.mostRequests)));
        if (!error.isEmpty()) {
            EXPECT_EQ(takeErrors(error), 1);
            // What the launcher finds when it looks into the error.
            takeErrors("sonda loginselectlist");
            takeErrors("URL mal formadas");
        }
        expectNoSecrets();
    }
};

TEST_P(FailingRequestTest, WithAnErrorStatus) {
    transport.serve(GetParam().pattern, Answer{.status = 500});
    checkRun(GetParam().failed);
}

TEST_P(FailingRequestTest, ByARefusalOfTheSystem) {
    transport.inject(GetParam().pattern, Fault::Forbidden);
    checkRun(GetParam().failed);
}

TEST_P(FailingRequestTest, ByStalling) {
    // The answer begins and then stops, so the request ends only by timing out; this is the case
    // that needs the long watched time.
    transport.inject(GetParam().pattern, Fault::StallInBody);
    checkRun(GetParam().failed);
}

TEST_P(FailingRequestTest, WithNoise) {
    transport.inject(GetParam().pattern, Fault::Garbage);
    checkRun(GetParam().garbled);
}

// Ten rows through four tests make forty runs.
INSTANTIATE_TEST_SUITE_P(Road, FailingRequestTest, ::testing::ValuesIn(failingRequests),
                         ::testing::PrintToStringParamName());

TEST_F(RoadTest, GoesOnWithoutTheSocketPolicyAndTheChecksumList) {
    transport.injectOnPort(server.addresses().policyPort, Fault::Unreachable);
    transport.inject("resouececheck.sq", Fault::Unreachable);
    for (const char* wrapped : {"2.png", "ui/en_us/xml/xml.png"}) {
        // With the checksum list out of reach, both files are served from `wrappedPayloadOffset`
        // on, as bare payload without the bytes in front.
        const QByteArray file = server.resources().file(wrapped).value();
        transport.serve(standin::paths::RESOURCES + QString(wrapped),
                        file.mid(framework::ComponentSetting::wrappedPayloadOffset));
    }

    enterGame();
}

TEST_F(RoadTest, ComesUpOnceTheClientsCodeIsBackThoughTheReportsFail) {
    transport.inject("/resa/2.png", Fault::Unreachable);
    transport.inject("logReuest", Fault::Unreachable);
    loadGame();
    // The fault is lifted only after the failed report has shown in the journal; lifted sooner,
    // the report might get through. The count of 1 further down then shows that it is not sent
    // again.
    ASSERT_TRUE(rig.advanceUntil([this] { return takeErrors("logReuest") > 0; }));

    transport.clearFaults();
    EXPECT_TRUE(waitForLine("JUEGO ARRANCADO"));
    EXPECT_EQ(transport.count("logReuest"), 1);
    expectNoSecrets();
}

TEST_F(RoadTest, ShowsARefusedLogin) {
    // Set before the game loads, because the login is sent during the load. The service's "Login
    // Max" reaches the player as "Server Full".
    server.accounts().named(standin::demo::ACTIVE)->refusal = "Login Max";
    loadGame();
    rig.advance(5'000);

    EXPECT_TRUE(shows("Server Full"));
    screenshot(rig, "road-refused");
    EXPECT_EQ(rig.device().shell().opened.size(), 1u);
    expectNoSecrets();
}

} // namespace
} // namespace test
