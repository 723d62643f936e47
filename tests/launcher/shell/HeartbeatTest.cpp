/*
 * Drives a loading or running game through simulated time and checks what the launcher's periodic
 * beat concludes from it: that the game has come up, is stuck or is still growing. The load tests
 * set the scenery or memory that the launcher measures, then move to a given second of the load
 * and read the journal, the screen and the state file. The later tests cover the network and 3D
 * probes, the count of stalled frames, and the changes made when the app goes to the background
 * and returns.
 */
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/shell/diagnostico/Sondas.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/device/Application.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

struct Heartbeat : LauncherTest {
    // 120 objects with nothing painted stay below what counts as a started game, so the load never
    // finishes by itself.
    void loadStuckGame() {
        loadGame();
        game().setScenery(120, 0);
    }

    // Takes seconds since the load began, not a duration: if it began at 12 000 ms and the clock
    // shows 40 000, advanceTo(40) moves on by 12 000 ms. The load must have begun, and the target
    // must not lie in the past.
    void advanceTo(int seconds) { rig.advance(*marcha().inicioJuego + seconds * 1000 - rig.clock().now()); }
};

TEST_F(Heartbeat, AGameHasComeUpWhenItHasEnoughObjectsAndPaintsEnough) {
    loadGame();
    // Each pair falls short in its own way: 200 objects are too few even when all is painted, and
    // 2/60 painted is too little even with 400 objects.
    for (const auto& [objects, painted] : {std::pair{200, 1.0}, {400, 2 / 60.0}}) {
        game().setScenery(objects, painted);
        ASSERT_TRUE(waitForLine("latido"));
        EXPECT_FALSE(marcha().juegoArrancado);
        EXPECT_TRUE(shows("Cargando el juego…"));
    }
    game().setScenery(6000, 3 / 60.0);
    // The scenery has 6000 objects but the line says 5000, because the count stops there.
    ASSERT_TRUE(waitForLine("JUEGO ARRANCADO a los 15 s (5000 objetos en pantalla)"));
    EXPECT_FALSE(shows("Cargando el juego…"));

    // Switched off behind the launcher's back, to see that a later beat keeps the screen awake
    // again.
    rig.device().lifecycle().awake = false;
    advanceTo(90);
    EXPECT_EQ(count("latido"), 3 + 3) << "from now on every 30 s";
    EXPECT_TRUE(rig.device().lifecycle().awake);
}

TEST_F(Heartbeat, AGameThatComesUpInTheBackgroundIsNoCrashWhenTheAppIsEnded) {
    loadGame();
    goToBackground();
    ASSERT_TRUE(waitForLine("JUEGO ARRANCADO"));
    // Coming up must not overwrite the background mark with "ok", or an app ended by the system
    // from there would look like a crash.
    EXPECT_EQ(privateFile("estado.txt"), "fondo");
    comeBack();
    EXPECT_EQ(privateFile("estado.txt"), "ok");
}

TEST_F(Heartbeat, ClosingTheWindowInTheMiddleOfPlayIsNoCrashEither) {
    enterGame();
    rig.service<rt::Application>().dismiss();
    EXPECT_EQ(rig.device().lifecycle().quits, 1);
    EXPECT_EQ(privateFile("estado.txt"), "fondo");
}

TEST_F(Heartbeat, AStuckLoadEscalatesFromAHintToTheProbesAndThePanel) {
    loadStuckGame();
    advanceTo(40);
    // The last progress was at second 5, hence 40 - 5 = 35 here and 60 - 5 = 55 in the line below.
    EXPECT_TRUE(shows("Cargando el juego… 40 s · parece parado desde hace 35 s"));
    advanceTo(59);
    EXPECT_FALSE(logged("no ha arrancado"));
    advanceTo(61);
    for (const char* line :
         {"el juego no ha arrancado en 60 s (la carga no avanza desde hace 55 s)", "prueba HTTPS: HTTP 200",
          "prueba socket del juego (localhost:5000): conecta",
          "prueba puerto de la política (localhost:843): contesta «<", "3D: no hay capas 3D"})
        EXPECT_EQ(count(line), 1) << line;

    EXPECT_FALSE(marcha().yaEnviado("mostrar"));
    advanceTo(90);
    EXPECT_TRUE(marcha().yaEnviado("mostrar"));
}

TEST_F(Heartbeat, ALoadThatKeepsGrowingIsGivenLongerAndTheBeatSlowsInTheEnd) {
    loadStuckGame();
    // Growing memory is what the launcher takes for progress, so the verdict moves from 60 s to
    // 180 s.
    rig.observer()->every(5000, [&] { rig.device().memory().current.total += TestMemory::megabyte; });
    advanceTo(175);
    EXPECT_TRUE(shows("sigue cargando (la primera vez puede tardar unos minutos)"));
    ASSERT_TRUE(waitForLine("no ha arrancado en 180 s (la carga sigue avanzando)"));

    advanceTo(605);
    const int beats = count("latido");
    advanceTo(665);
    // Two beats in 60 s: after ten minutes the beat comes every 30 s even though the game has not
    // come up.
    EXPECT_EQ(count("latido"), beats + 2);
}

TEST_F(Heartbeat, TheTouchSummaryGoesAfterTenQuietMinutesAndAgainOnlyOnceItHasChanged) {
    constexpr const char* SENT = "pantalla enviada al servidor (resumen táctil)";
    enterGame();
    stage().setFrameRate(1);
    advanceTo(600);
    EXPECT_EQ(count(SENT), 0);
    advanceTo(1400);
    // There was time for a second summary after the first, but an unchanged one is not sent again.
    EXPECT_EQ(count(SENT), 1);

    piece<launcher::Opciones>().toqueAsistido.poner(false);
    // Changing an option changes the summary, and the next beat, at most 30 s away, sends it.
    EXPECT_TRUE(waitForLine(SENT, 31'000));
}

TEST_F(Heartbeat, ProbesEndWhateverThePeerDoes) {
    // The restart makes the launcher read the new server file, and 11 s outlast the longest wait
    // below, 10 010 ms.
    const auto probe = [&](const char* file) {
        writePackageFile("servidor.txt", file);
        restart();
        piece<launcher::Sondas>().sondasRed();
        rig.advance(11'000);
    };
    rig.device().screen().screenFacts.layers3D = 4;
    rig.transport().injectOnPort(843, Fault::StallInBody, 1);
    rig.transport().injectOnPort(5000, Fault::Stall, 1);
    probe("");
    EXPECT_EQ(takeErrors("(localhost:843): conecta, pero no contesta en 10010 ms"), 1);
    EXPECT_EQ(takeErrors("(localhost:5000): no conecta: Error #2031: timed out (localhost) en 10000 ms"), 1);
    EXPECT_EQ(takeErrors("3D: sin respuesta en 8 s"), 1);

    rig.device().screen().context3D = {.created = true, .driver = "Acme", .profile = "base"};
    rig.transport().injectOnPort(5000, Fault::Unreachable);
    // 70000 is above 65535, the highest TCP port, so this probe throws instead of failing to
    // connect; the others must still report.
    probe("politica=70000");
    EXPECT_EQ(takeErrors("(localhost:70000): excepción: "), 1);
    EXPECT_EQ(takeErrors("(localhost:5000): no conecta: "), 1);
    EXPECT_TRUE(logged("3D: contexto OK · Acme · perfil base"));
    enterGame();
}

TEST_F(Heartbeat, OnlyAFirstLoadWarnsOfTheDownload) {
    loadGame();
    EXPECT_TRUE(shows("Primera vez en este móvil"));

    restart();
    const auto index = rig.service<rt::LocalObjects>().open("orvik/files");
    index->data()->insert("data", rt::Dictionary::create({{"resa3-2-png", true}}));
    loadGame();
    EXPECT_FALSE(shows("Primera vez en este móvil"));
}

using Frames = LauncherTest;

TEST_F(Frames, StallsAreCountedAndTheLongOnesJournalled) {
    start();
    rig.advance(3000);
    EXPECT_NEAR(piece<launcher::MonitorCuadros>().fpsActual(), 30, 1);

    piece<launcher::Registro>().paso("lo último");
    // The clock jumps without frames, as when the main thread hangs, and the 100 ms after it let
    // the monitor notice. All three count as 1 s or more, but only 1600 and 5000 are journalled,
    // hence two lines.
    for (const rt::Millis stall : {1200, 1600, 5000}) {
        rig.clock().skip(stall);
        rig.advance(100);
    }
    EXPECT_EQ(count("lo último antes: «lo último»"), 2);
    EXPECT_EQ(takeErrors("(Android mostraría «no responde»)"), 1);
    EXPECT_THAT(piece<launcher::MonitorCuadros>().textoBloqueo(), HasText("≥1 s: 3 · ≥5 s: 1"));
}

TEST_F(Frames, TheBackgroundIsQuietAndSlowAndTheReturnRestoresBoth) {
    enterGame();
    TestAudio& audio = rig.device().audio();
    audio.level = 0.4;
    goToBackground();
    // A second call must not save the level again: it is already 0 by now, and the return would
    // then restore silence instead of 0.4.
    goToBackground();
    EXPECT_EQ(stage().frameRate(), 2);
    EXPECT_FALSE(rig.device().lifecycle().awake);
    audio.level = 1;
    // At 2 frames per second a frame lasts 500 ms, so 600 ms hold at least one in which the sound
    // is muted again.
    rig.advance(600);
    EXPECT_EQ(audio.level, 0) << "the game cannot turn the sound back on";

    // A minute without frames in the background is normal and must not be journalled as a blocked
    // main thread.
    rig.clock().skip(60'000);
    comeBack();
    rig.advance(1000);
    EXPECT_EQ(audio.level, 0.4);
    EXPECT_EQ(stage().frameRate(), 25);
    EXPECT_TRUE(rig.device().lifecycle().awake);
    EXPECT_FALSE(logged("hilo principal bloqueado"));
}

} // namespace
} // namespace test
