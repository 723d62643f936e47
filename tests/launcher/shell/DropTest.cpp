/*
 * Breaks the game's connection in different ways and checks whether the launcher offers a reload,
 * reloads by itself or leaves the game alone. The tests move time on by hand, so a limit can be
 * pinned down to the millisecond. Login counts are totals over a whole test: the first play()
 * makes one and a reload that reaches the game adds one. The number passed to
 * expectBackInTheGame() therefore also shows that no extra reload took place.
 */
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/shell/vigilancia/Conexion.h"
#include "runtime/core/Dictionary.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/launcher/SupervisedGame.h"

namespace test {
namespace {

constexpr const char* LOST = "Se perdió la conexión con el servidor";
constexpr const char* QUEUE = "com.fennick.loader.LoaderManagerII";

class DropTest : public SupervisedGame {
protected:
    // The 3 s without a notice show that a drop stays silent while the app is away; the launcher's
    // reaction has to come within the 800 ms after the return.
    void dropInTheBackground() {
        goToBackground();
        server.gameSocket().cut();
        rig.advance(3000);
        EXPECT_FALSE(notice());
        comeBack();
        rig.advance(800);
    }

    // The socket has to have measured a ping first, otherwise the check at the return has no
    // earlier echo to rely on. A stalled server keeps the connection open without answering,
    // unlike cut(). The ASSERT leaves only this helper, not the test that calls it.
    void returnWithTheEchoConfirmed(bool toADeafServer) {
        ASSERT_TRUE(rig.advanceUntil([this] { return logged("ping: medido por el socket"); }));
        goToBackground();
        if (toADeafServer)
            server.gameSocket().stall();
        rig.advance(20'000);
        comeBack();
        rig.advance(800);
    }

    // Tickets must equal logins, so a reload asks for a new ticket and does not reuse the old one.
    // A single open connection shows that the game before has let go of its socket.
    void expectBackInTheGame(int logins) {
        play();
        EXPECT_FALSE(notice());
        EXPECT_EQ(server.gameSocket().acceptedLogins(), logins);
        EXPECT_EQ(server.gameSocket().openConnections(), 1);
        EXPECT_EQ(transport.count("/api/app/ticket"), logins);
        EXPECT_EQ(runState(), "ok");
    }
};

TEST_F(DropTest, InTheForegroundOffersAReload) {
    play();
    server.gameSocket().cut();
    ASSERT_TRUE(waitForLine("CONEXIÓN PERDIDA: el servidor o la red cerró la conexión del juego · total"));
    EXPECT_THAT(privateFile("diag_actual.txt"), HasText("CONEXIÓN PERDIDA"));
    // The loss is journalled at once but the notice comes later: 399 ms after the line there is
    // still nothing to see.
    rig.advance(399);
    EXPECT_FALSE(notice());
    rig.advance(10'000);
    EXPECT_TRUE(shows(LOST));
    // Ten more seconds with the socket down must not report the same loss again.
    EXPECT_EQ(count("CONEXIÓN PERDIDA"), 1);
    screenshot(rig, "drop-notice");

    tap("Recargar el juego");
    EXPECT_TRUE(logged("RECARGA del juego (botón de la app, 1.ª en esta sesión)"));
    EXPECT_FALSE(client.isUp());
    EXPECT_EQ(rig.device().audio().stops, 1);
    expectBackInTheGame(2);

    server.gameSocket().cut();
    rig.advance(500);
    tap("Salir");
    EXPECT_EQ(runState(), "salida");
    EXPECT_EQ(exits(), 1);
}

TEST_F(DropTest, InTheBackgroundReloadsAtTheReturnButOnlyTwiceARun) {
    play();
    // play() was login 1, so the two automatic reloads bring the total to 2 and 3.
    for (int logins : {2, 3}) {
        dropInTheBackground();
        expectBackInTheGame(logins);
    }
    EXPECT_EQ(count("del juego, se cayó estando en segundo plano): se recarga el juego solo"), 2);

    // The third drop exceeds the ration of two: the launcher shows a notice instead, and the
    // player's own tap still reloads, giving login 4.
    dropInTheBackground();
    EXPECT_TRUE(logged("recarga automática: ya van 2 en esta apertura (2 en 10 min)"));
    EXPECT_TRUE(shows("Ya se recargó 2 veces"));
    screenshot(rig, "drop-notice-rationed");
    tap("Recargar el juego");
    expectBackInTheGame(4);
}

TEST_F(DropTest, AnAccountOpenedElsewhereWaitsForThePlayer) {
    play();
    goToBackground();
    // A kick is told apart from a cut: reloading unasked would throw out the other session, so
    // even 20 s after the return nothing has reloaded.
    server.gameSocket().kick();
    rig.advance(3000);
    comeBack();
    rig.advance(20'000);
    EXPECT_TRUE(shows("Tu cuenta entró desde otro sitio"));
    EXPECT_EQ(reloads(), 0);

    tap("Volver a entrar");
    expectBackInTheGame(2);
    dropInTheBackground();
    // One reload from the tap and one automatic: having been kicked earlier does not stop a later
    // plain drop from reloading by itself.
    EXPECT_EQ(reloads(), 2);
}

TEST_F(DropTest, AnErrorCountsOnlyWhenTheSocketIsDownAndASilentCloseIsFoundToo) {
    play();
    const auto manager = [this] {
        return client.instance(launcher::SOCKET_MANAGER).as<rt::EventDispatcher>();
    };
    // The socket is still connected here, so the error is journalled and nothing more.
    manager()->dispatch<rt::ErrorEvent>(rt::ErrorEvent::ERROR, "hiccup", 0);
    rig.advance(2000);
    EXPECT_TRUE(logged("hiccup"));
    EXPECT_FALSE(logged("CONEXIÓN PERDIDA"));

    manager()->get("socket").call("close", {false});
    ASSERT_TRUE(waitForLine("CONEXIÓN PERDIDA: el socket del juego ya no está conectado", 1100));
}

TEST_F(DropTest, AConnectionThatDiedQuietlyIsFoundThoughThePingKeepsReplacingTheEcho) {
    play();
    // The control case: with a server that answers, the same absence and return must not count as
    // a loss.
    returnWithTheEchoConfirmed(false);
    rig.advance(20'000);
    EXPECT_FALSE(logged("CONEXIÓN PERDIDA"));

    returnWithTheEchoConfirmed(true);
    // The helper has already spent 800 ms after the return, so the reload falls 800 + 7999 + 1 =
    // 8800 ms after it, and not one millisecond earlier.
    rig.advance(7999);
    EXPECT_EQ(reloads(), 0);
    rig.advance(1);
    EXPECT_TRUE(logged("RECARGA del juego (vuelta del segundo plano: el servidor no contesta"));
    expectBackInTheGame(2);
}

TEST_F(DropTest, TheEchoCheckSparesASlowServerAndTheNextGame) {
    play();
    returnWithTheEchoConfirmed(true);
    // Reloads while the old game's echo check is still pending. The next 10 s outlast that check;
    // if it survived the reload, it would reload the new game too and the logins would be 3, not
    // 2.
    piece<launcher::Recarga>().recargarJuego("botón de la app");
    rig.advance(10'000);
    expectBackInTheGame(2);

    // 7500 ms of latency stays just under the 8000 ms after which the test above sees a reload.
    transport.setLatency(7500);
    rig.advance(3000);
    returnWithTheEchoConfirmed(false);
    rig.advance(10'000);
    EXPECT_FALSE(logged("CONEXIÓN PERDIDA"));
}

TEST_F(DropTest, TheGamesOwnAlertReloadsInTheMiddleOfDownloadsAndTweens) {
    play();
    // Held weakly, so that the test itself does not keep the old queue alive and the check after
    // the reload can see it go.
    const rt::Weak<rt::Object> oldQueue = client.instance(QUEUE).toObject();
    // A mark on the old queue: if the new game finds it, state has leaked across the reload.
    oldQueue->get("notExist").set("left-over", true);
    transport.inject("/sceneima/", Fault::Stall, 1);
    client.run("startBattle");
    server.gameSocket().cut();
    ASSERT_TRUE(waitForLine("el botón del aviso del juego (1) ahora recarga el juego"));
    // These two make sure that the reload really interrupts a download and a running tween;
    // without them the checks below could pass with nothing to clean up.
    ASSERT_GT(transport.inFlight(), 0);
    ASSERT_GT(rig.service<rt::TweenEngine>().count(), 0);

    // The launcher's veil keeps fingers from the alert.
    piece<launcher::Capas>().capaCaida->setVisible(false);
    tap("Aceptar");
    EXPECT_TRUE(logged("RECARGA del juego (botón del aviso del juego"));
    EXPECT_FALSE(oldQueue);
    EXPECT_EQ(rig.service<rt::TweenEngine>().count(), 0);

    expectBackInTheGame(2);
    EXPECT_FALSE(client.instance(QUEUE).get("notExist").has("left-over"));
    EXPECT_FALSE(client.classNamed("battle.BattleManager").call("getInstance").get("started").toBool());
}

TEST_F(DropTest, AReloadClosesTheLaunchersLayersAndOutlastsAPieceThatFails) {
    // A piece that throws when told to forget the game; the reload has to carry on with the other
    // pieces all the same.
    struct Stubborn final : launcher::Pieza {
        void olvidarPartida() override { throw rt::Error("no"); }
    };
    play();
    piece<Stubborn>();
    const launcher::Capas& layers = piece<launcher::Capas>();
    // The layer comes by reference, so the second check reads the launcher's own member after the
    // reload and not a copy taken before it.
    const auto reloadCloses = [this](const launcher::Capa& layer) {
        ASSERT_TRUE(layer);
        piece<launcher::Recarga>().recargarJuego("botón de la app");
        EXPECT_FALSE(layer);
        play();
    };
    piece<launcher::BarraTexto>().abrirEditor(*client.find<rt::TextField>("chatInput"));
    reloadCloses(layers.capaTeclado);
    piece<launcher::MenuApp>().abrirMenu();
    reloadCloses(layers.menu);
    piece<launcher::PanelOpciones>().abrirOpciones();
    reloadCloses(layers.capaOpc);
    // One login from the first play() and one for each of the three layers.
    expectBackInTheGame(4);
}

TEST_F(DropTest, LeavingFromTheStartScreenAfterAReloadIsNoCrash) {
    play();
    // With the ticket stalled, the reload cannot get past the start screen, and the run state has
    // to say so.
    transport.inject("/api/app/ticket", Fault::Stall);
    piece<launcher::Recarga>().recargarJuego("botón de la app");
    rig.advance(HEARTBEAT);
    EXPECT_EQ(runState(), "inicio");
    EXPECT_EQ(server.gameSocket().openConnections(), 0);

    restart();
    rig.advance(20'000);
    // A run that ended in the state "inicio" must not be reported as a crash by the next one.
    EXPECT_TRUE(server.reports().all().empty());
}

} // namespace
} // namespace test
