/*
 * Plays a supervised game through restarts of the whole app and checks when the launcher restarts,
 * waits or asks the player. The marker reinicio.txt links two runs: it is written before a restart
 * is asked for, and the next start reads and empties it. Tests forge that marker, set the private
 * memory the device reports and advance the clock by heartbeats for the watcher to react. With the
 * restart extension installed the attempt fails here and the run goes on, so leftBehind shows what
 * the next run would have found.
 */
#include "launcher/shell/vigilancia/ReinicioApp.h"
#include "launcher/shell/vigilancia/VigiaMemoria.h"
#include "tests/launcher/SupervisedGame.h"

#include <QJsonDocument>

namespace test {
namespace {

constexpr rt::Millis MINUTE = 60'000;

class RestartTest : public SupervisedGame {
protected:
    void useMegabytes(int megabytes) {
        rig.device().memory().current.privateBytes = megabytes * TestMemory::megabyte;
    }

    // The marker has to be in place before start(), which is when the launcher looks for it. Its
    // three lines are the wall time in milliseconds, the reason and the memory. A negative age
    // puts that time ahead of the clock.
    void startAfterARestart(rt::Millis age, const QString& reason = "memoria") {
        kill();
        const qint64 time = rig.clock().wallTime().toMSecsSinceEpoch() - age;
        writePrivateFile("reinicio.txt",
                         QString("%1\n%2\nprivada 1300 MB, 7 min").arg(time).arg(reason).toUtf8());
        start();
    }
};

TEST_F(RestartTest, OnlyARecentMarkerEntersTheGameByItself) {
    play();
    // The ten-minute limit is exclusive: 599 s still enters, 600 s does not. A marker from five
    // seconds in the future does not count as recent either.
    for (const auto& [age, enters] : {std::pair{599'000, true}, {600'000, false}, {-5000, false}}) {
        SCOPED_TRACE(age);
        startAfterARestart(age);
        EXPECT_TRUE(
            logged(rt::format("reinicio hace {} s (memoria) · antes: privada 1300 MB, 7 min", age / 1000)));
        // Old or recent, the marker is used up by the start that reads it, so a later start cannot
        // take it for a new restart.
        EXPECT_EQ(privateFile("reinicio.txt"), "");
        rig.advance(1000);
        EXPECT_EQ(logged("pidiendo el ticket"), enters);
    }

    kill();
    writePrivateFile("reinicio.txt", "noise");
    start();
    EXPECT_TRUE(logged(" s (?) · demasiado antiguo"));
}

TEST_F(RestartTest, AReloadAsksForARestartFirstUnlessItIsAutomaticAndOneHasJustHappened) {
    installRestartExtension();
    play();
    startAfterARestart(1000);
    play();
    piece<launcher::Recarga>().recargarJuego("sola");
    play();
    EXPECT_TRUE(leftBehind.isEmpty());

    // Unlike the automatic reload above, the player's own tries a restart despite the
    // one-second-old marker. It fails, so a plain reload follows and the marker is emptied again.
    piece<launcher::Recarga>().recargarJuego("botón de la app");
    EXPECT_EQ(leftBehind,
              QStringList{rt::format("reinicio\n{}\nrecarga: botón de la app\nprivada 200 MB, 0 min",
                                     rig.clock().wallTime().toMSecsSinceEpoch())});
    EXPECT_EQ(privateFile("reinicio.txt"), "");
    EXPECT_EQ(reloads(), 2);
}

TEST_F(RestartTest, ThresholdsOfOneRestartTheAppAtMostOnceInTenMinutes) {
    server.webService().settings().ticket["memoria"] = QJsonObject{{"aviso", 1}, {"reinicio", 1}};
    // A restart that works ends the run, and the next one finds the marker.
    QString marker;
    auto& functions = rig.device().installExtension(reinicio::Reinicio::ID).functions;
    functions["disponible"] = [] { return true; };
    // Copies the marker as it stands at the moment of the call, then reports failure. The process
    // cannot end inside a test, so the loop below acts out its end and the next start.
    functions["reiniciar"] = [&] {
        marker = privateFile("reinicio.txt");
        return false;
    };
    allowErrors("reinicio de la app: NO se pudo");
    play();

    std::vector<qint64> restarts;
    const qint64 end = rig.clock().wallTime().toSecsSinceEpoch() + 35 * 60;
    while (rig.clock().wallTime().toSecsSinceEpoch() < end) {
        rig.advance(HEARTBEAT);
        if (marker.isEmpty())
            continue;
        restarts.push_back(rig.clock().wallTime().toSecsSinceEpoch());
        kill();
        // Emptying the copy while writing it back keeps the next heartbeat from counting the same
        // restart twice.
        writePrivateFile("reinicio.txt", std::exchange(marker, {}).toUtf8());
        start();
        play();
        stage().setFrameRate(2);
        rig.advance(2 * HEARTBEAT);
        EXPECT_TRUE(
            logged("memoria muy alta (privada 200 MB, umbral 1): no se reinicia la app sola, que ya se "
                   "reinició hace "));
        EXPECT_EQ(notice(), "memoria");
        EXPECT_TRUE(shows("Reiniciar ahora"));
    }
    // 35 minutes hold four restarts: one soon after the start, then three at gaps of ten minutes
    // or slightly more.
    ASSERT_EQ(restarts.size(), 4);
    for (std::size_t i = 1; i < restarts.size(); ++i)
        EXPECT_GE(restarts[i] - restarts[i - 1], 10 * 60);

    tap("Reiniciar ahora");
    EXPECT_THAT(marker, HasText("el jugador pulsó «Reiniciar ahora»"))
        << "The player may restart at any time.";
}

TEST_F(RestartTest, WithoutTheExtensionARecentRestartLeavesTheRestartThresholdAsItIs) {
    // Only a restart that the app makes by itself can loop.
    const struct {
        const char* reason;
        bool battle;
        const char* line;
    } cases[] = {
        {"aviso de memoria: el jugador cerró la app", false, ": se reinicia la app"},
        {"memoria muy alta (privada 1300 MB, umbral 1200)", false, ": se reinicia la app"},
        {"aviso de memoria: el jugador cerró la app", true, ": se reinicia la app al acabar el combate"},
    };
    play();
    for (const auto& [reason, battle, line] : cases) {
        SCOPED_TRACE(reason);
        // The new run starts at 200 MB, so the threshold is crossed within it. The 30-second-old
        // marker must not raise the 1200 that the journal names.
        useMegabytes(200);
        startAfterARestart(30'000, reason);
        play();
        stage().setFrameRate(2);
        if (battle)
            client.run("startBattle");
        useMegabytes(1250);
        rig.advance(2 * HEARTBEAT);
        EXPECT_EQ(journal("memoria muy alta (privada 1250"),
                  QStringList{QString("memoria: memoria muy alta (privada 1250 MB, umbral 1200)") + line});
        EXPECT_EQ(notice() == "memoria", !battle);
        EXPECT_EQ(shows("Cerrar la app"), !battle);
    }
}

TEST_F(RestartTest, AFailedRestartPutsTheRunStateBack) {
    installRestartExtension();
    const auto stateAfterFailure = [this] {
        EXPECT_FALSE(piece<launcher::ReinicioApp>().reiniciarApp("prueba"));
        return runState();
    };
    start();
    EXPECT_EQ(stateAfterFailure(), "inicio");
    enterGame();
    EXPECT_EQ(stateAfterFailure(), "ok");
    goToBackground();
    EXPECT_EQ(stateAfterFailure(), "fondo");

    // The return type is spelled out because a body that only throws would deduce void. An
    // exception from the extension has to end like a plain false: the state is put back and an
    // error journalled.
    rig.device().installExtension(reinicio::Reinicio::ID).functions["reiniciar"] = []() -> rt::Value {
        throw std::runtime_error("no bridge");
    };
    EXPECT_EQ(stateAfterFailure(), "fondo");
    EXPECT_EQ(takeErrors("NO se pudo (error no bridge)"), 1);
}

TEST_F(RestartTest, TheSelfTestsRestartOnlyExits) {
    play();
    marcha().opcionesPrueba = launcher::ReinicioApp::PRUEBA_SIN_EXTENSION;
    piece<launcher::Recarga>().recargarJuego("botón de la app");
    piece<launcher::Recarga>().recargarJuego("botón de la app");
    rig.advance(300);
    EXPECT_EQ(count("REINICIO DE LA APP ENTERA"), 1);
    EXPECT_EQ(reloads(), 0);
    EXPECT_EQ(exits(), 1);
}

TEST_F(RestartTest, VeryHighMemoryWaitsForTheBattleUnlessItIsUrgent) {
    installRestartExtension();
    play();
    client.run("startBattle");
    // 1499 MB is over the threshold of 1200, but one short of the 1500 at which a battle no longer
    // holds the restart back.
    useMegabytes(1499);
    rig.advance(4 * HEARTBEAT);
    EXPECT_EQ(
        count("memoria muy alta (privada 1499 MB, umbral 1200): se reinicia la app al acabar el combate"), 1);
    EXPECT_TRUE(leftBehind.isEmpty());
    EXPECT_FALSE(notice());

    useMegabytes(1500);
    ASSERT_TRUE(rig.advanceUntil([this] { return shows("Reiniciando la app"); }, HEARTBEAT));
    ASSERT_TRUE(waitForLine("máx. privada 1500 MB", 2500));
    // The reason keeps the 1499 MB at which the restart was decided, while the last line has the
    // 1500 MB of the moment it was tried.
    EXPECT_THAT(leftBehind.value(0),
                HasText("\nmemoria muy alta (privada 1499 MB, umbral 1200)\nprivada 1500 MB"));

    useMegabytes(1200);
    client.run("endBattle");
    rig.advance(HEARTBEAT);
    EXPECT_EQ(leftBehind.size(), 2);
}

TEST_F(RestartTest, TheMemoryNoticeRestsBetweenShowingsAndItsButtonLeadsBackIntoTheGame) {
    play();
    const auto minutesUntilNotice = [this] {
        const rt::Millis since = rig.clock().now();
        EXPECT_TRUE(waitForLine("memoria: aviso al jugador", 20 * MINUTE));
        // The added heartbeat keeps the division from losing a minute: a wait that ends less than
        // one heartbeat short of 15 minutes still gives 15.
        return (rig.clock().now() - since + HEARTBEAT) / MINUTE;
    };
    stage().setFrameRate(2);
    useMegabytes(900);
    EXPECT_EQ(minutesUntilNotice(), 0);
    screenshot(rig, "memory-notice");
    tap("Más tarde");
    // The rest after the showing at 900 MB stays at 15 minutes although memory rises now; the
    // showing at 1250 MB is followed by a rest of only 5.
    useMegabytes(1250);
    EXPECT_EQ(minutesUntilNotice(), 15);
    tap("Más tarde");
    EXPECT_EQ(minutesUntilNotice(), 5);
    EXPECT_TRUE(logged("(privada 1250 MB, umbral 1200 MB, 3.º) · sin extensión"));

    tap("Cerrar la app");
    EXPECT_EQ(exits(), 1);
    EXPECT_TRUE(privateFile("reinicio.txt").endsWith("el jugador cerró la app\nprivada 1250 MB"));
    useMegabytes(200);
    restart();
    play();
    EXPECT_TRUE(server.reports().all().empty());
}

TEST_F(RestartTest, AnotherNoticeHoldsTheMemoryNoticeBackWithoutCostingItsTurn) {
    installRestartExtension();
    play();
    server.gameSocket().cut();
    rig.advance(500);
    useMegabytes(950);
    rig.advance(2 * HEARTBEAT);
    EXPECT_EQ(notice(), "");

    tap("Recargar el juego");
    ASSERT_TRUE(waitForLine("memoria: aviso al jugador"));
    tap("Reiniciar ahora");
    // Entry 0 comes from the reload just tapped, which also tried a restart first.
    EXPECT_THAT(leftBehind.value(1), HasText("el jugador pulsó «Reiniciar ahora»"));
    EXPECT_EQ(exits(), 1) << "A restart that fails closes the app instead.";
}

TEST_F(RestartTest, TheServersThresholdsCountOnlyAsAPairOfNumbers) {
    server.webService().settings().ticket["memoria"] = QJsonObject{{"aviso", "700"}, {"reinicio", 800.5}};
    play();
    EXPECT_TRUE(logged("umbrales del servidor (ticket): aviso 700 MB · reinicio 800.5 MB"));

    const auto changes = [this](const char* json) {
        const int before = count("umbrales del servidor");
        piece<launcher::VigiaMemoria>().umbralesMemoria(QJsonDocument::fromJson(json).object(),
                                                        "android.json");
        return count("umbrales del servidor") > before;
    };
    EXPECT_FALSE(changes(R"({"aviso": 700, "reinicio": 800.5})"));
    EXPECT_FALSE(changes(R"({"aviso": "mucho", "reinicio": 5})"));
    EXPECT_FALSE(changes(R"({"aviso": 5})"));
    // Null and an empty string do pass as a pair, and they switch the thresholds off: below, not
    // even 5000 MB brings a notice.
    EXPECT_TRUE(changes(R"({"aviso": null, "reinicio": ""})"));
    useMegabytes(5000);
    rig.advance(2 * HEARTBEAT);
    EXPECT_FALSE(notice());

    marcha().opcionesPrueba = "memaviso=10";
    EXPECT_FALSE(changes(R"({"aviso": 1, "reinicio": 2})"));
}

} // namespace
} // namespace test
