/*
 * Opens the options panel from the bar and checks its place on the stage, the setting behind its
 * rows and the ways it closes. Taps go by visible label, and the results are read from the
 * launcher's layers and its stored settings. The panel is placed next to the bar, so the tests
 * that expect exact rectangles depend on where the bar lies and on the window's size.
 */
#include "runtime/text/TextField.h"
#include "tests/launcher/companion/OptionsFixture.h"

namespace test {
namespace {

class OptionsPanel : public OptionsFixture {
protected:
    // The panel must be open, because its layer is used unchecked. The rectangle is in stage
    // coordinates, whatever the layer's own position.
    QRectF sheet() { return layers().capaOpc->getChildAt(1)->getRect(&stage()); }
};

TEST_F(OptionsPanel, FloatsOverTheGameOnAPhoneAndLeadsToTheMenu) {
    window = {2400, 1080};
    storeSetting("calidad", "alta");
    enterStandinGame();
    rig.advance(8000);
    screenshot(rig, "driftdeck-2400");

    tapBar();
    screenshot(rig, "options-2400");
    // The full height of 756, worked out in a later test, does not fit a stage 600 high. The panel
    // is cut to 576 and ends at 592.
    EXPECT_EQ(sheet(), QRectF(334, 16, 480, 576));

    tap("Baja (rápida)");
    screenshot(rig, "options-low-2400");
    // A last scroll position of 1 means that no line lies below the visible part.
    EXPECT_EQ(textOnScreen("algo menos nítido")->maxScrollV(), 1) << "the footer must show whole";
    tap("Alta");

    tap("Más (zoom, salir…)");
    rig.advance(100);
    screenshot(rig, "menu-2400");
    EXPECT_FALSE(layers().capaOpc);
    // The bar is hidden while the menu is up, and the panel is closed and not merely covered.
    EXPECT_FALSE(layers().capaHud->visible());
    EXPECT_EQ(textOnScreen("Barra de escribir")->numLines(), 1);

    tap("Opciones de la app (ping, paneles, calidad)");
    EXPECT_TRUE(layers().capaOpc && !layers().menu);
}

TEST_F(OptionsPanel, EveryRowStoresItsChoiceAndThePanelStaysOpen) {
    enterStandinGame();
    // The bar is tapped once for all rows, so a row that closed the panel would make the following
    // ones fail.
    tapBar();
    const struct {
        const char* label;
        const char* key;
        const char* word;
    } cases[] = {
        {"Ping y FPS", "hud", "0"},
        {"Ping y FPS", "hud", "1"},
        {"Panel de misiones", "ocultar_misiones", "1"},
        {"Iconos de eventos", "ocultar_eventos", "1"},
        {"Avisos de la izquierda", "ocultar_avisos", "1"},
        {"Chat", "ocultar_chat", "1"},
        {"Chat", "ocultar_chat", "0"},
        {"Otros jugadores", "ocultar_jugadores", "1"},
        {"Mínimos", "efectos", "minimos"},
        {"No", "cache_recursos", "0"},
        {"Guardar", "cache_recursos", "1"},
        {"Alta", "calidad_origen", "jugador"},
        {"Media", "calidad", "media"},
        {"Seguir escribiendo", "cerrar_enviar", "0"},
        {"Cerrar teclado", "cerrar_enviar", "1"},
        {"Dejar libre", "margen_borde", "libre"},
        {"Usar todo", "margen_borde", "no"},
    };
    for (const auto& [label, key, word] : cases) {
        tap(label);
        EXPECT_EQ(stored(key), word) << label;
        ASSERT_TRUE(layers().capaOpc) << label;
    }
    EXPECT_TRUE(shows("Media: menos suavizado"));
    // An empty trace shows that none of these taps went through to the game below.
    EXPECT_THAT(client.takeTrace(), testing::IsEmpty());
}

TEST_F(OptionsPanel, OpensOnTheBarsRoomySideAndStaysInsideTheStage) {
    window = {1200, 1000};
    storeSetting("hud", "0");
    enterGame();
    tapBar();
    // The bar takes 3 to 37, and after a gap of 6 the panel begins at 43. Its height is 50 + 12 ×
    // 56 + 34 = 756, which fits the 1000 high stage.
    EXPECT_EQ(sheet(), QRectF(334, 3 + 34 + 6, 480, 50 + 12 * 56 + 34));
    tap("✕");

    // Held 17 below its top, the bar ends at y 900. Little room is left below it, so the panel
    // opens upwards and ends 6 above the bar, and its right side keeps 8 from the edge.
    finger.drag({350, 20}, {1190, 917});
    tapBar();
    EXPECT_EQ(sheet().bottomRight(), QPointF(1200 - 8, 900 - 6));

    resize({1200, 600});
    // The open panel adapts to the smaller window after a while, not at once, hence the waiting.
    EXPECT_TRUE(rig.advanceUntil([&] { return sheet().height() == 576; }));
    EXPECT_EQ(sheet().top(), 8);
}

TEST_F(OptionsPanel, ClosesByItsVeilAndInTheBackgroundButNotByItsOwnBareParts) {
    enterGame();
    // The background comes last because nothing brings the app back for a further round.
    const std::function<void()> ways[] = {
        [&] {
            // The panel begins at x 334, so this point lies beside it.
            finger.tap({100, 300});
        },
        [&] { tap("Escribir en el chat"); },
        [&] { goToBackground(); },
    };
    for (const auto& close : ways) {
        tapBar();
        // A heading belongs to the panel but does nothing, and must not pass for a tap beside it.
        tap("Calidad");
        ASSERT_TRUE(layers().capaOpc);
        close();
        EXPECT_FALSE(layers().capaOpc);
    }
    // This game has no chat. The second way closed the panel anyway and left this message on the
    // bar.
    EXPECT_EQ(bar().textoVisible(), "El chat no está disponible aquí");
}

} // namespace
} // namespace test
