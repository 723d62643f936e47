/*
 * Checks how the launcher chooses picture quality, the camera strip and the background music, and
 * when the player's choice outranks its own. Automatic low quality comes from a dense screen or
 * from a slow first minute, is stored, and reduces the pixels painted once the game is entered. A
 * probe object put into the game reads the size of the surface it is painted on. Several tests run
 * the launcher twice, because what was stored in the first run decides the second.
 */
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "runtime/render/Canvas.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/launcher/companion/OptionsFixture.h"

namespace test {
namespace {

/// Notes how many pixels the picture has that it is painted into.
struct PixelProbe final : rt::DisplayObject {
    // Mutable because painting is a const operation, and this is the one place where the surface
    // can be seen.
    mutable QSize surface;

    QRectF contentBounds() const override { return {0, 0, 10, 10}; }
    void paintContent(rt::Canvas& canvas) const override {
        const QPaintDevice* device = canvas.painter().device();
        surface = {device->width(), device->height()};
    }
};

class Quality : public OptionsFixture {
protected:
    QSize paintedPixels() {
        const auto probe = game().addNew<PixelProbe>();
        // The screenshot forces a painting, without which the probe would keep an empty size.
        screenshot(rig);
        probe->removeFromParent();
        return probe->surface;
    }

    void runAgain() {
        // The app goes to the background before the restart, as it would on a phone, and what was
        // stored carries over.
        goToBackground();
        restart();
        enterGame();
    }
};

TEST_F(Quality, ADenseScreenStartsLowOncePaintsFewerPixelsAndThePlayerHasTheLastWord) {
    window = {2400, 1080};
    loadGame();
    rig.advance(100);
    // Low quality is set while loading, but the reduced resolution waits for the game itself.
    EXPECT_EQ(stage().quality(), rt::StageQuality::Low);
    EXPECT_EQ(paintedPixels(), window) << "the loading screens keep the whole resolution";
    enterGame();
    EXPECT_EQ(paintedPixels(), QSize(1333, 600));
    // A height of 1080 maps to 600, and so 2400 to 1333. The ratio is 2,592,000 / 799,800 = 3.24.
    EXPECT_TRUE(logged("→ BAJA (pantalla 2400x1080 = 3.24× los píxeles del tamaño lógico 1333x600)"));

    runAgain();
    rig.advance(5000);
    // The stored result is used in the second run, so the decision is not made or announced again.
    EXPECT_FALSE(logged("→ BAJA"));
    EXPECT_EQ(paintedPixels(), QSize(1333, 600));
    EXPECT_EQ(geometry().real(), window);

    choose("Alta");
    EXPECT_EQ(paintedPixels(), window);
    runAgain();
    // The screen is as dense as before, but the player's stored choice keeps the automatic rule
    // away.
    EXPECT_EQ(stage().quality(), rt::StageQuality::High);
    EXPECT_EQ(paintedPixels(), window);
}

TEST_F(Quality, AFirstMinuteAtTheThresholdStoresNothingAndASlowerOneLowersIt) {
    enterGame();
    stage().setFrameRate(20);
    // The limit is strict: an average of exactly 20 is not below 20 and leaves the setting empty.
    ASSERT_TRUE(waitForLine("media de 20.0 FPS", 70'000));
    EXPECT_EQ(stored("calidad"), "");

    runAgain();
    stage().setFrameRate(10);
    // 35 seconds before the pause and 30 after it already exceed a minute. The setting is still
    // empty then, so some of the time back was not counted either, and the last seconds come
    // within the next four.
    rig.advance(35'000);
    goToBackground();
    rig.advance(20'000);
    comeBack();
    rig.advance(30'000);
    EXPECT_EQ(stored("calidad"), "") << "time away, and the first seconds back, give no samples";
    ASSERT_TRUE(waitForLine("→ BAJA (media de 10.0 FPS en el primer minuto en el juego (< 20))", 4000));
    EXPECT_EQ(stored("calidad_origen"), "auto");
    EXPECT_EQ(stage().quality(), rt::StageQuality::Low);
    EXPECT_THAT(bar().textoVisible(), HasText("Calidad baja automática"));
}

TEST_F(Quality, ChoosingTheQualityInForceEndsTheMeasurement) {
    enterGame();
    stage().setFrameRate(10);
    // High quality was already in force. Choosing it must still store it and stop the measurement,
    // or 10 FPS would lower it within the minute.
    choose("Alta");
    rig.advance(70'000);
    EXPECT_EQ(stored("calidad"), "alta");
    EXPECT_FALSE(piece<launcher::CalidadGrafica>().fpsMinuto());
}

TEST_F(Quality, TheCameraOptionActsEvenWhenTheRectangleIsAsLargeAsTheWindow) {
    storeSetting("calidad", "baja");
    window = {1400, 600};
    enterGame();
    // The rectangle has the window's size, so a comparison of sizes alone would miss the option.
    // Just the offset of -66 changes below.
    ASSERT_EQ(sourceRect(), QRectF(0, 0, 1400, 600));
    choose("Usar todo");
    // Choosing what already applies by default writes nothing.
    EXPECT_EQ(stored("margen_borde"), "");

    choose("Dejar libre");
    EXPECT_EQ(sourceRect(), QRectF(-66, 0, 1400, 600));
    EXPECT_EQ(bar().textoVisible(), "Franja de la cámara libre");
    // x -10 lies in the strip left free, and x 10 is the game's first part beside it.
    EXPECT_NE(colorOnScreen(rig, {-10, 300}), TestGame::COLOR);
    EXPECT_EQ(colorOnScreen(rig, {10, 300}), TestGame::COLOR);

    choose("Usar todo");
    EXPECT_EQ(sourceRect(), QRectF(0, 0, 1400, 600));
}

TEST_F(Quality, ARectangleThatThePlatformRefusesIsJournalledAndTheGameGoesOn) {
    storeSetting("calidad", "baja");
    // A rectangle this wide is refused. The launcher then goes on without one, so the rectangle
    // reads as empty.
    window = {9000, 600};
    enterGame();
    EXPECT_EQ(takeErrors("no está disponible en este móvil"), 1);
    EXPECT_EQ(sourceRect(), QRectF());
}

class Music : public Quality {
protected:
    // The dense window brings on automatic low quality, which is what may turn the music off.
    Music() { window = {2400, 1080}; }

    rt::Value settings() { return client.instance("dravik.manager.SharedManager"); }
    // The account's number is part of the keys, so each account has its own record.
    QString account() { return rt::toText(server.accounts().named(standin::demo::ACTIVE)->id); }
};

TEST_F(Music, GoesOffOnceWithAutomaticLowQualityAndMayThenBeTurnedOnForGood) {
    enterStandinGame();
    rig.advance(1000);
    EXPECT_FALSE(settings().get("allowMusic").toBool());
    EXPECT_FALSE(client.classNamed("dravik.manager.BaseManager").get("isMusicOn").toBool());
    EXPECT_THAT(bar().textoVisible(), HasText("Música apagada"));
    EXPECT_EQ(stored("musica_auto_" + account()), "apagada");

    client.run("openSettings");
    // The player turns the music on again in the game. Neither the next two seconds nor a second
    // run may undo that, since the record says it was turned off once.
    finger.tap(client.find("music"));
    rig.advance(2000);
    EXPECT_EQ(count("música de fondo APAGADA"), 1);
    runAgain();
    rig.advance(2000);
    EXPECT_TRUE(settings().get("allowMusic").toBool());
    EXPECT_FALSE(logged("música de fondo APAGADA"));
}

TEST_F(Music, AnyChoiceThatTheGameHasStoredIsRespected) {
    const auto gameData = rig.service<rt::LocalObjects>().open("orvik/files", launcher::Ajustes::RUTA_PROPIA);
    // Stored before the game starts. That an entry exists is what counts, not its value: even with
    // false here the launcher leaves the running setting alone and notes "respetada".
    gameData->data()->insert("allowMusic" + account(), false);
    enterStandinGame();
    rig.advance(1000);
    EXPECT_TRUE(settings().get("allowMusic").toBool());
    EXPECT_EQ(stored("musica_auto_" + account()), "respetada");
}

TEST_F(Music, StaysOnWhenThePlayerChoseLowQuality) {
    storeSetting("calidad", "baja");
    enterStandinGame();
    rig.advance(1000);
    EXPECT_TRUE(settings().get("allowMusic").toBool());
    // Low quality by the player's own choice does not touch the music, and no record is made.
    EXPECT_EQ(stored("musica_auto_" + account()), "");
}

} // namespace
} // namespace test
