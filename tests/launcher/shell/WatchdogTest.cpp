/*
 * Drives a loaded test game into misbehaving and reads the launcher's reaction from the stage and
 * the journal. Errors are raised inside the game's own callbacks while the rig's clock moves, so
 * they reach the launcher's handling of uncaught errors and not the test. Error lines have to be
 * taken or allowed, or the fixture's destructor fails the test. The last test needs no launcher:
 * it calls the error formatter directly, with stack frames that last as long as their local
 * variables.
 */
#include "launcher/base/Capas.h"
#include "launcher/shell/Avisos.h"
#include "launcher/shell/Recarga.h"
#include "launcher/shell/diagnostico/TextoError.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/movie/LoaderContext.h"
#include "runtime/text/TextField.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

struct Watchdog : LauncherTest {
    Watchdog() { setGame(testGameMovie("framework")); }

    void nextFrame() { rig.advance(50); }

    // The throw waits in a callback of the game until the clock is advanced, so it leaves through
    // the runtime and not through the test body.
    void throwInGame(const rt::Error& error) {
        game().after(0, [error] { throw error; });
        rig.advance();
    }

    void throwLoaderFailure(const QString& text) {
        throwInGame(rt::Error::carrying(game().make<rt::ErrorEvent>("SELECTLIST_LOAD_ERROR", text)));
    }
};

TEST_F(Watchdog, UndoesTheGamesStageSettingsAndKeepsTheLayersOnTop) {
    loadGame();
    piece<launcher::Avisos>().mostrarAviso({"combate"});
    // The game's changes are undone in each of the five rounds, yet the journal mentions them only
    // three times: correcting goes on after logging has stopped.
    for (int i = 0; i < 5; ++i) {
        stage().setScaleMode(rt::StageScaleMode::NoScale);
        stage().setAlign(rt::StageAlign::Center);
        const auto intruder = stage().addChild(game().make<rt::Sprite>());
        nextFrame();
        EXPECT_EQ(stage().scaleMode(), rt::StageScaleMode::ShowAll);
        EXPECT_EQ(stage().align(), rt::StageAlign::TopLeft);
        EXPECT_LT(stage().getChildIndex(intruder),
                  stage().getChildIndex(piece<launcher::Capas>().capaCarga.get()));
        EXPECT_EQ(stage().children().back()->name(), "combate");
    }
    EXPECT_EQ(count("el juego puso el modo de escala"), 3);
}

TEST_F(Watchdog, LetsTheLoaderRunItsModulesAndChecksItsAddresses) {
    loadGame();
    nextFrame();
    const auto settings = gameClass("com.fennick.ui.ComponentSetting");
    const auto context = game().make<rt::LoaderContext>(&game().domain());
    gameClass("com.fennick.loader.DisplayLoader")->set("Context", context);
    nextFrame();
    EXPECT_TRUE(context->allowsCode);
    EXPECT_FALSE(logged("config del juego:"));

    // Of the two addresses set here only the second is malformed, having no host between its
    // slashes. The error also lists RESOURCE_PATH, which the test leaves unset and which shows up
    // empty.
    settings->set("REQUEST_PATH", "https://game.example/");
    settings->set("TEMPLATE_PATH", "http:///t/");
    rig.advance(3000);
    EXPECT_EQ(count("config del juego: REQUEST_PATH https://game.example/"), 1);
    EXPECT_EQ(takeErrors("del móvil): TEMPLATE_PATH «http:///t/», RESOURCE_PATH «»"), 1);
}

TEST_F(Watchdog, TakesTheLetterSpacingOutOfDeviceFonts) {
    loadGame();
    const auto window = game().make<rt::Sprite>();
    const auto mixed = window->addNew<rt::TextField>();
    mixed->setText("ab");
    mixed->setTextFormat({.letterSpacing = 2}, 1);
    const auto empty = window->addNew<rt::TextField>();
    const auto embedded = window->addNew<rt::TextField>();
    embedded->setEmbedFonts(true);
    for (const auto& field : {empty, embedded})
        field->setDefaultTextFormat({.letterSpacing = 2});

    // The fields hang one level below the added sprite and no time passes before the checks, so
    // the whole subtree has to be treated while it is being added.
    stage().addChild(window);
    EXPECT_EQ(mixed->getTextFormat().letterSpacing, 0);
    EXPECT_EQ(empty->defaultTextFormat().letterSpacing, 0);
    EXPECT_EQ(embedded->defaultTextFormat().letterSpacing, 2);
}

TEST_F(Watchdog, AnErrorIsJournalledOnceOnItsWayAndThenOnlyCounted) {
    enterGame();
    for (int i = 0; i < 200; ++i)
        throwInGame(rt::Error("TypeError", 7, "roto"));
    EXPECT_TRUE(
        logged("error sin capturar: TypeError #7: roto (sin pila) (vez 3) · antes: «error sin capturar"));
    // The first three errors are written in full. The lines about the repetition also contain this
    // piece but are not error lines, hence 3 and not 6.
    EXPECT_EQ(takeErrors("error sin capturar"), 3);
    EXPECT_EQ(count("el mismo error sin capturar se repite"), 3) << "at 4, 100 and 200";
}

TEST_F(Watchdog, ADiscardedGamesLastErrorIsNoErrorOfTheNewOne) {
    enterGame();
    game().after(0, [&] {
        // The reload discards the game whose callback is still running, so the throw after it
        // belongs to the old game. The test takes no error, so the line about it must not be an
        // error line.
        piece<launcher::Recarga>().recargarJuego("botón");
        throw rt::Error("tarde");
    });
    rig.advance();
    EXPECT_EQ(count("error de un juego YA DESCARTADO (carga anterior): Error #0: tarde"), 1);
    EXPECT_FALSE(gameClass("test.TestGame"));
    enterGame();
}

TEST_F(Watchdog, AFailedLoaderRequestIsRepeatedOnceAsAProbe) {
    allowErrors("error sin capturar: ErrorEvent SELECTLIST_LOAD_ERROR: Load");
    allowErrors("URL mal formadas");
    // The line break and the indentation count towards the 18 characters (8 + 1 + 2 + 7) but are
    // shown as one space.
    rig.transport().serve("https://game.example", "<Result>\n  <Item/>");
    const QString ofTheApp = server.addresses().web + "/loginselectlist";
    rig.transport().serve(ofTheApp, {.status = 503, .body = "en\nobras"});
    loadGame();
    gameClass("com.fennick.ui.ComponentSetting")->set("REQUEST_PATH", "https://game.example/");
    // Both failures come twice, and the counts of 1 below show that the second round adds no
    // further probe.
    for (int i = 0; i < 2; ++i) {
        throwLoaderFailure("Load selectList fail!");
        throwLoaderFailure("Load config file fail!");
    }
    rig.advance(100);

    EXPECT_EQ(count("https://game.example/loginselectlist → HTTP 200, 18 car. en 10 ms · «<Result> <Item/>»"),
              1);
    EXPECT_EQ(rig.transport().requests("https://game.example").at(0).field("username"), "ana");
    EXPECT_EQ(
        takeErrors(rt::format("sonda loginselectlist (con la web de la app): {} → HTTP 503, 8 car. en 10 "
                              "ms · «en obras»",
                              ofTheApp)),
        1);
    EXPECT_EQ(count("sonda config (repetida por la app)"), 1);
    EXPECT_TRUE(marcha().yaEnviado("error"));
}

TEST_F(Watchdog, AnErrorDuringALoadIsReportedOnlyIfTheGameDoesNotComeUp) {
    allowErrors("error sin capturar");
    allowErrors("URL mal formadas");
    for (const bool comesUp : {true, false}) {
        restart();
        loadGame();
        if (!comesUp)
            game().setScenery(0);
        throwInGame(rt::Error("roto"));
        throwInGame(rt::Error("otro"));
        // The two errors lead to a single report, due about 15 seconds later: none after 14.9 s,
        // and one after another 0.2 s if the game is still not up.
        rig.advance(14'900);
        EXPECT_FALSE(logged("enviando el diagnóstico (error"));
        rig.advance(200);
        EXPECT_EQ(count("enviando el diagnóstico (error"), comesUp ? 0 : 1);
    }
}

TEST_F(Watchdog, AFailedDownloadSchedulesNoReport) {
    allowErrors("URL mal formadas");
    loadGame();
    game().dispatch<rt::IOErrorEvent>("sin red", rt::IOErrorEvent::streamError);
    EXPECT_EQ(takeErrors("#2044"), 1);
    EXPECT_FALSE(marcha().yaEnviado("error"));
}

TEST(ErrorText, KeepsWhereTheErrorAroseAndDropsTheHandlersOwnFrames) {
    using launcher::textoError;
    EXPECT_EQ(textoError(rt::Error::carrying(3), false), "objeto lanzado Number: 3");

    const rt::StackFrame download("BaseLoaderII/onLoadError");
    EXPECT_EQ(textoError(rt::Error("x"), false), "Error #0: x\n\tat BaseLoaderII/onLoadError()");
    EXPECT_EQ(textoError(rt::Error(QString(2000, 'x')), false).size(), 1501);
    EXPECT_THAT(textoError(rt::Error("Error", rt::errors::foreignException, "x"), false),
                HasText(": ¿sin red?)"));

    // From here the handler's frame lies above the download's. Passing true drops it and what lies
    // above it, so Other/method vanishes and BaseLoaderII/onLoadError is left to tell where the
    // error arose.
    const rt::StackFrame handler(launcher::marcos::ERROR_SIN_CAPTURAR);
    const rt::StackFrame inner("Other/method");
    EXPECT_EQ(
        textoError(rt::Error("x"), true),
        "Error #0: x · sin pila propia (el runtime dio la del manejador de la app, no la del error): saltó "
        "dentro de:\n"
        "\tat BaseLoaderII/onLoadError()\n"
        "(= código del JUEGO al fallar una descarga, con la app en segundo plano: Android corta la red)");
}

} // namespace
} // namespace test
