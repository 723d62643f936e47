/*
 * Measures the ping in simulated time, over HTTPS and over the game's own socket, by setting
 * latencies and faults and reading what is shown. A game without a socket is timed by requests to
 * one route, and one with a socket moves to an echo there. When the echo is missing, silent or
 * failing, the measurement goes back to HTTPS. Samples feed a median, and special values stand for
 * no measurement and no network. The waits are counted in beats of three seconds, so their lengths
 * and order matter.
 */
#include "launcher/companion/hud/Ping.h"

#include "launcher/base/Opciones.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Dictionary.h"
#include "tests/launcher/SupervisedGame.h"

namespace test {
namespace {

using launcher::Ping;

constexpr const char* ROUTE = "/api/app/ping";
constexpr rt::Millis TICK = 3000;

class PingTest : public SupervisedGame {
protected:
    /// The test game has no socket, and so is measured over HTTPS. Returns before the first ping.
    void loadWithoutSocket() {
        setGame(testGameMovie());
        loadGame();
        // At 25 frames a second a frame lasts 40 ms, which gives the half frame of 20 used in the
        // first test.
        stage().setFrameRate(25);
    }

    // May also be one of the special values, SIN_MEDIDA or SIN_RED, and not a time.
    int shown() { return piece<Ping>().pingActual(); }
};

TEST_F(PingTest, ShowsTheMedianOfTheLastFiveTimesToTheStatus) {
    loadWithoutSocket();
    constexpr int halfAFrame = 20;
    // With two samples, 40 and 300, the upper one is taken. At the sixth the 40 drops out, and
    // 300, 45, 50, 310, 320 have 300 in the middle.
    const std::pair<int, int> samplesAndMedians[] = {{40, 40}, {300, 300}, {45, 45},
                                                     {50, 50}, {310, 50},  {320, 300}};
    for (const auto& [sample, median] : samplesAndMedians) {
        // The launcher takes half a frame off, so the latency is that much longer than the
        // expected sample. The body comes in pieces to show that the clock stops at the status.
        transport.serve(ROUTE, {.body = "slow body", .latency = sample + halfAFrame, .pieces = 3});
        const int before = transport.count(ROUTE);
        ASSERT_TRUE(rig.advanceUntil([&] { return transport.count(ROUTE) > before; }, TICK));
        // Long enough for the slowest answer, 340 ms, and short enough to stay before the next
        // beat.
        rig.advance(1400);
        EXPECT_EQ(shown(), median);
    }
    EXPECT_TRUE(logged("ping: primeras medidas 40, 300, 45, 50, 310, 320 ms"));
    // This text gives the mean of all six and not the median: 1065 / 6 = 177.5, rounded to 178.
    EXPECT_EQ(piece<Ping>().textoPing(), "178 (https)");

    const SentRequest request = transport.requests(ROUTE).back();
    EXPECT_EQ(request.target(), "/api/app/ping?n=6");
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_THAT(request.header("X-Quenfield-App"), HasText("android/"));
}

TEST_F(PingTest, TwoTimeOutsInARowMeanNoNetworkUntilTheNextSample) {
    transport.inject(ROUTE, Fault::Stall, 2);
    loadWithoutSocket();
    rig.advance(11'000);
    // More than three beats have passed with one request sent, so a hanging ping holds back the
    // next.
    EXPECT_EQ(transport.count(ROUTE), 1);
    EXPECT_EQ(shown(), Ping::SIN_MEDIDA);
    rig.advance(9500);
    // One lost ping is not enough to report the network as gone. The second one is.
    EXPECT_EQ(shown(), Ping::SIN_RED);
    rig.advance(TICK);
    EXPECT_EQ(shown(), 1);
}

TEST_F(PingTest, AServiceWithoutTheRouteIsMeasuredEveryThirtySeconds) {
    transport.serve(ROUTE, Answer{.status = 404});
    loadWithoutSocket();
    rig.advance(62'000);
    // At one request per beat there would be about twenty in this time. A 404 still carries a
    // time, so a value is shown along with the remark.
    EXPECT_EQ(transport.count(ROUTE), 3);
    EXPECT_EQ(count("el servidor no tiene /api/app/ping"), 1);
    EXPECT_EQ(piece<Ping>().textoPing(), "1 (sin ruta)");
}

TEST_F(PingTest, RestsWhileNobodyWouldSeeIt) {
    storeSetting("hud", "0");
    loadWithoutSocket();
    rig.advance(5 * TICK);
    // The bar is made visible again so that the second wait tests the background alone. Ten beats
    // in all then produce a single request.
    piece<launcher::Opciones>().hudVisible.poner(true);
    goToBackground();
    rig.advance(5 * TICK);
    EXPECT_EQ(transport.count(ROUTE), 1);
}

TEST_F(PingTest, MovesToTheGamesSocketWhoseFirstAnswerIsNoSample) {
    loadGame();
    ASSERT_TRUE(waitForLine("ping: medido por el socket del juego (eco 32100/32101)"));
    // The socket has already answered once, but that answer does not count, so there is no number
    // yet.
    EXPECT_EQ(piece<Ping>().textoPing(), "- (socket)");
    const int overHttps = transport.count(ROUTE);

    transport.setLatency(2000);
    rig.advance(2 * TICK - 100);
    EXPECT_EQ(piece<Ping>().textoPing(), "- (socket)") << "An early sample that high is dropped.";
    transport.setLatency(90);
    rig.advance(7 * TICK);
    // A quarter of a 40 ms frame is taken off here: 90 - 10 = 80. The journal line gives the times
    // before that, including the two that were not counted.
    EXPECT_EQ(shown(), 80);
    EXPECT_TRUE(logged("sin restar el cuarto de cuadro 10, 2000, 90, 90, 90, 90, 90, 90 ms"));

    server.gameSocket().stall();
    rig.advance(4 * TICK);
    // The last value outlives four silent beats, and the fifth turns it into no network.
    EXPECT_EQ(shown(), 80);
    rig.advance(TICK);
    EXPECT_EQ(shown(), Ping::SIN_RED);
    // Silence on a socket that has answered before does not start HTTPS requests again.
    EXPECT_EQ(transport.count(ROUTE), overHttps);
}

TEST_F(PingTest, GivesTheEchoUpUntilTheNextReload) {
    auto& ticket = server.webService().settings().ticket;
    // Zero in the ticket means that the server offers no echo. Removing the entry below brings the
    // offer back for the next load.
    ticket["eco"] = 0;
    play();
    EXPECT_EQ(count("ping: el servidor no anuncia el eco del socket"), 1);
    ticket.remove("eco");

    piece<launcher::Recarga>().recargarJuego("botón de la app");
    EXPECT_EQ(shown(), Ping::SIN_MEDIDA);
    ASSERT_TRUE(rig.advanceUntil([this] { return client.isUp(); }, TICK));
    // Stalled only once the client is up, so the game loads normally and just the echo goes
    // unanswered.
    server.gameSocket().stall();
    transport.forgetRequests();
    ASSERT_TRUE(waitForLine("ping: el servidor no contesta al eco del socket"));
    // The echo is given up seven beats, or 21 seconds, after the game's start.
    EXPECT_EQ(rig.clock().now() - *marcha().inicioJuego, 7 * TICK);
    EXPECT_EQ(transport.count(ROUTE), 2);

    // Giving up holds for one run of the game: a reload tries the socket again.
    piece<launcher::Recarga>().recargarJuego("botón de la app");
    EXPECT_TRUE(waitForLine("ping: medido por el socket"));
}

/// A client that fails outside the runtime when it is asked whether it takes data.
struct BrokenManager final : rt::Object {
    // Reports a connection, so that the launcher goes on to ask the question that fails.
    rt::Value socket = rt::Dictionary::create({{"connected", true}});
    bool acceptData() const { throw std::runtime_error("broken"); }
};
// Empty, but registered below so that the name the echo needs can be found.
struct Package final : rt::Object {};

const auto managerClass =
    rt::defineClass<BrokenManager>("broken-echo", "dravik.service.managers.SocketManager")
        .singleton("instance")
        .field("socket", &BrokenManager::socket)
        .property("acceptData", &BrokenManager::acceptData);
const auto packageClass = rt::defineClass<Package>("broken-echo", "dravik.comm.PackageOut");

TEST_F(PingTest, AnyFailureOfTheEchoFallsBackToHttps) {
    setGame(testGameMovie("broken-echo"));
    enterGame();
    transport.forgetRequests();
    rig.advance(3 * TICK);
    // One line for the failure and then a request on each of the three beats: the echo is not
    // tried again every time.
    EXPECT_EQ(takeErrors("broken (se mide por HTTPS)"), 1);
    EXPECT_EQ(transport.count(ROUTE), 3);
}

} // namespace
} // namespace test
