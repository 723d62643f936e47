/*
 * Walks through the launcher's menu with key presses and taps on visible labels, and checks which
 * layer is open, what was stored and what the game heard. Back works on one thing at a time, the
 * launcher's layers before the game's own windows, and opens the menu when nothing is left to
 * close. The zoom tests read the stage's source rectangle, which buttons and two-finger gestures
 * both change. Presses and taps on the bar let time pass, so consecutive ones count as separate.
 */
#include "runtime/input/Gestures.h"
#include "runtime/text/TextField.h"
#include "tests/launcher/companion/OptionsFixture.h"

namespace test {
namespace {

using Menu = OptionsFixture;
using rt::keys::BACK;
using rt::keys::MENU;

TEST_F(Menu, EachPressOfBackClosesOneThingAndTheGameHearsOnlyOtherKeys) {
    enterStandinGame();
    // The bag is a window of the game and stays open beneath all launcher layers until the end,
    // which shows that no earlier press closed two things.
    client.run("openBag");
    const auto hasBag = [&] { return static_cast<bool>(client.find("bagList")); };

    tapBar();
    tap("Escribir en el chat");
    rig.advance(500);
    keyboard.type("mañana");
    press(BACK);
    EXPECT_FALSE(layers().capaTeclado);
    // Back closes the writing layer but leaves the typed text in the game's own field.
    EXPECT_EQ(client.find<rt::TextField>("chatInput")->text(), "mañana");
    std::vector<int> heard;
    // Listening in the capture phase notes a key before any target could stop it. The list is
    // compared before the last two presses, so it says nothing about those.
    stage().addEventListener(
        rt::KeyboardEvent::KEY_DOWN,
        {rig.observer(), [&](rt::KeyboardEvent& key) { heard.push_back(key.keyCode()); }}, {.capture = true});

    tapBar();
    press(BACK);
    EXPECT_FALSE(layers().capaOpc || layers().menu);

    press(MENU);
    tap("Diagnóstico");
    EXPECT_TRUE(layers().capaDiag && !layers().menu);
    press(BACK);
    EXPECT_FALSE(layers().capaDiag || layers().menu);

    press(MENU);
    press(BACK);
    EXPECT_FALSE(layers().menu);
    EXPECT_TRUE(hasBag());
    press('Q');
    EXPECT_THAT(heard, testing::ElementsAre('Q'));

    // With no launcher layer open, Back now goes to the game's bag. The next press finds nothing
    // to close and brings up the menu.
    press(BACK);
    EXPECT_FALSE(hasBag() || layers().menu);
    press(BACK);
    EXPECT_TRUE(shows("Seguir jugando"));
}

TEST_F(Menu, OnTheStartScreenItOnlyOffersToLeave) {
    window = {2400, 1080};
    // Starting without entering the game leaves the launcher on its own screen, where zoom has no
    // meaning and is not offered.
    start();
    press(BACK);
    screenshot(rig, "menu-start-2400");
    EXPECT_TRUE(shows("¿Salir de Quenfield?"));
    EXPECT_FALSE(shows("Zoom +"));
    tap("No, seguir aquí");
    EXPECT_FALSE(layers().menu);
    EXPECT_EQ(rig.device().lifecycle().quits, 0);

    press(MENU);
    tap("Salir del juego");
    EXPECT_EQ(privateFile("estado.txt"), "salida");
    EXPECT_EQ(rig.device().lifecycle().quits, 1);
}

TEST_F(Menu, SigningOutTellsTheServiceForgetsTheTokenAndLeaves) {
    enterGame();
    press(MENU);
    tap("Cerrar sesión y salir");
    // Leaving may wait for the service, but no longer than 1500 ms.
    EXPECT_TRUE(rig.advanceUntil([&] { return rig.device().lifecycle().quits > 0; }, 1500));
    EXPECT_EQ(rig.transport().count("/api/app/salir"), 1);
    EXPECT_EQ(stored("token"), "");
}

TEST_F(Menu, ItsSwitchesAreStoredAndShowTheirNewState) {
    enterGame();
    press(MENU);
    // A label shows the present state, so the text to tap is the one from before the change.
    tap("Ayuda para botones pequeños: SÍ");
    tap("Barra de escribir: campo de Android (recomendado)");
    EXPECT_EQ(stored("asistido"), "0");
    EXPECT_EQ(stored("escribir"), "caja");

    // On a device without gestures the choice is stored all the same, while the gesture service
    // stays off.
    rig.device().pointer().hasGestures = false;
    tap("Zoom con dos dedos: no (experimental)");
    EXPECT_EQ(stored("gestos"), "1");
    EXPECT_FALSE(rig.service<rt::Gestures>().isEnabled());

    tap("Zoom con dos dedos: SÍ (experimental)");
    // The failure is set while the switch is off, so that turning it on again meets it. It must
    // end in the journal and not break the menu.
    rig.device().pointer().gesturesFailure = "sin gestos";
    tap("Zoom con dos dedos: no (experimental)");
    EXPECT_TRUE(logged("gestos: sin gestos"));
    EXPECT_TRUE(shows("Ayuda para botones pequeños: no"));
}

TEST_F(Menu, ZoomStepsStopAtTheirLimitsAndHandTheRectangleBack) {
    // Low quality uses a source rectangle of its own, so going back to normal must restore the
    // whole 1200 by 600 and not leave it unset.
    storeSetting("calidad", "baja");
    enterGame();
    press(MENU);
    tap("Zoom +");
    // One step magnifies by 1.25: 1200 / 1.25 = 960 wide and 480 high, centred with 120 and 60
    // left over on either side.
    EXPECT_EQ(sourceRect(), QRectF(120, 60, 960, 480));
    tap("Zoom −");
    EXPECT_EQ(sourceRect(), QRectF(0, 0, 1200, 600));

    for (int step = 0; step < 8; ++step)
        tap("Zoom +");
    rig.advance(5000);
    // Eight taps run past the limit of 2.5, where 1200 / 2.5 = 480 and 600 / 2.5 = 240.
    EXPECT_EQ(sourceRect(), QRectF(360, 180, 480, 240));
    EXPECT_EQ(geometry().real(), window) << "the zoomed view is no new window";
    tap("Normal");
    EXPECT_EQ(sourceRect(), QRectF(0, 0, 1200, 600));
}

TEST_F(Menu, TwoFingersZoomAndPanUpToTheCameraStripsAndTapsFollow) {
    storeSetting("gestos", "1");
    storeSetting("margen_borde", "libre");
    window = {2400, 1080};
    enterStandinGame();
    const QRectF whole = geometry().conFranjas();
    // Without a strip left of zero, the limit checked below could not be told from the plain edge
    // of the game.
    ASSERT_LT(whole.left(), 0);
    // Unmagnified, the view already covers everything, so there is nowhere to pan.
    finger.pan({600, 300}, {50, 50});
    EXPECT_EQ(sourceRect(), whole);

    finger.pinch({600, 300}, 2);
    finger.pan({600, 300}, {100, -40});
    // At a factor of two the view moves half as far as the fingers and against them: 100 to the
    // right takes the centre from 600 to 550, and 40 up takes it from 300 to 320.
    EXPECT_EQ(sourceRect().center(), QPointF(550, 320));
    finger.pan({600, 300}, {5000, 5000});
    EXPECT_EQ(sourceRect(), QRectF(whole.topLeft(), whole.size() / 2));

    tapBar();
    tap("Ping y FPS");
    EXPECT_EQ(stored("hud"), "0");

    // 2 × 0.50025 leaves a factor of 1.0005, which must snap to the whole view instead of staying
    // a hair magnified.
    finger.pinch({300, 200}, 0.50025);
    EXPECT_EQ(sourceRect(), whole);
}

} // namespace
} // namespace test
