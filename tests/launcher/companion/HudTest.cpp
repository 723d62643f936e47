/*
 * Plays a finger on the launcher's bar under a test clock, then compares the bar's rectangle, its
 * text and the stored settings. A press on the bar ends either as a tap that opens the options
 * panel or as a drag that stores a position. Text colours are read from the text field on screen,
 * and the one-line summary of the options is compared before and after a restart. Settings that
 * must hold from the start are stored before the game is entered.
 */
#include "launcher/companion/hud/Ping.h"
#include "launcher/companion/opciones/ResumenOpciones.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tests/launcher/companion/OptionsFixture.h"

namespace test {
namespace {

using Driftdeck = OptionsFixture;

// The press lands at x 330, four to the left of the bar's edge at 334, and still counts as the
// bar's. The slide of 20 that follows must neither move the bar nor turn the tap into a drag.
TEST_F(Driftdeck, AWobblyTapOpensThePanelAndTheGameHearsNothingOfIt) {
    enterGame();
    EXPECT_EQ(bar().zona().topLeft(), QPointF(334, 3));
    QStringList heard;
    const rt::Listener note{rig.observer(), [&](rt::Event& event) { heard << event.type(); }};
    const QPointF justOutside(330, 15);
    // The finger travels before any listener exists, so its approach cannot end up in the list.
    finger.moveTo(justOutside);
    stage().addEventListener(rt::MouseEvent::MOUSE_DOWN, note);
    finger.press(justOutside);
    // Capture on the stage comes before any target, so an empty list means that the move and the
    // release were withheld even there.
    for (const char* type : {rt::MouseEvent::MOUSE_MOVE, rt::MouseEvent::MOUSE_UP})
        stage().addEventListener(type, note, {.capture = true});

    finger.slideTo(justOutside + QPointF(20, 0));
    finger.release();

    EXPECT_TRUE(layers().capaOpc);
    EXPECT_EQ(bar().zona().topLeft(), QPointF(334, 3));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Driftdeck, ADragStopsShortOfTheEdgesAndItsPlaceOutlastsTheRunAndTheWindow) {
    storeSetting("hud", "0");
    enterGame();
    // The finger holds the 34 wide icon 16 from its left edge, so an unchecked drag would put it
    // at x 1183. It stops at 1200 - 34 - 4 = 1162, and likewise at 563 instead of 582 downwards.
    finger.drag({350, 20}, {1199, 599});
    EXPECT_EQ(bar().zona(), QRectF(1200 - 34 - 4, 600 - 34 - 3, 34, 34));
    // Held 10 in from its corner, the icon ends at (300, 450). That is stored as fractions of the
    // stage, 300/1200 and 450/600.
    finger.drag({1172, 573}, {310, 460});
    EXPECT_FALSE(layers().capaOpc);
    EXPECT_EQ(stored("hud_pos"), "0.2500,0.7500");

    goToBackground();
    // A taller window tells fractions from pixels: 0.75 of 800 puts the icon at y 600, where a
    // stored pixel would give 450.
    window = {1200, 800};
    restart();
    enterGame();
    EXPECT_EQ(bar().zona().topLeft(), QPointF(300, 600));
}

TEST_F(Driftdeck, StaysUnderTheFingerWhenItsTextChangesDuringADrag) {
    enterGame();
    finger.press({344, 13});
    finger.slideTo({610, 310});
    // The message widens the bar in mid-drag. The grip of (10, 10) taken at the press must survive
    // that, so that release at (610, 310) stores the corner (600, 300), half of each side.
    bar().avisoHud("un mensaje que ensancha la barra");
    finger.release();
    EXPECT_EQ(stored("hud_pos"), "0.5000,0.5000");
}

TEST_F(Driftdeck, AMessageShowsAsPlainTextForItsTimeEvenOnTheBareIcon) {
    storeSetting("hud", "0");
    // Both fractions lie outside 0 to 1 and are brought back to the margins, here the top right
    // corner.
    storeSetting("hud_pos", "1.7,-0.2");
    enterGame();
    const QRectF icon = bar().zona();
    EXPECT_EQ(icon, QRectF(1162, 3, 34, 34));

    bar().avisoHud("primero");
    rig.advance(2000);
    bar().avisoHud("<b>a & b</b>");
    // This is 5400 ms after the first message but 3400 after the second, so the newer text must
    // have its own full time. It is gone 150 ms later.
    rig.advance(3400);
    EXPECT_EQ(bar().textoVisible(), "<b>a & b</b>");
    EXPECT_GT(bar().zona().width(), 100);
    // Near the right edge the bar grows to the left, or the message would leave the stage.
    EXPECT_EQ(bar().zona().right(), icon.right());
    rig.advance(150);
    EXPECT_EQ(bar().zona(), icon);
}

TEST_F(Driftdeck, TheFrameRateIsColouredByItsUnroundedValue) {
    enterGame();
    const struct {
        double rate;
        const char* text;
        // 19.6 reads as 20 FPS yet has the colour of the middle band, because the limit is
        // compared before rounding.
        unsigned color;
    } cases[] = {{25, "25 FPS", 0x7EE787}, {19.6, "20 FPS", 0xF0C060}, {10, "10 FPS", 0xFF7B72}};
    for (const auto& [rate, text, color] : cases) {
        stage().setFrameRate(rate);
        rig.advance(3000);
        const auto field = textOnScreen(text);
        ASSERT_TRUE(field) << bar().textoVisible();
        // The rate stands at the end of the line, so its colour is that of the last character.
        EXPECT_EQ(field->getTextFormat(field->length() - 1).color, color) << text;
    }
}

TEST_F(Driftdeck, ThePingIsColouredByItsValue) {
    enterGame();
    auto& ping = piece<launcher::Ping>();
    const std::pair<int, unsigned> cases[] = {
        {119, 0x7EE787}, {120, 0xF0C060}, {249, 0xF0C060}, {250, 0xFF7B72}};
    for (const auto& [millis, color] : cases) {
        // The value shown is a median of recent samples, so one new sample need not change it.
        // Repeating the sample brings the median to the wanted number without moving the clock.
        while (ping.pingActual() != millis)
            ping.apuntarMuestra(millis);
        const auto field = textOnScreen(rt::format("{} ms  ·  ", millis));
        ASSERT_TRUE(field) << bar().textoVisible();
        EXPECT_EQ(field->getTextFormat(0).color, color) << millis;
    }
}

TEST_F(Driftdeck, TheSummaryFollowsTheStoredOptionsAndOnlyItsFullFormIsCut) {
    const auto summary = [this](bool brief) {
        return piece<launcher::ResumenOpciones>().textoOpciones(brief);
    };
    enterGame();
    rig.advance(6000);
    // The expression must match the whole text. The default cache setting is therefore not
    // mentioned at all, while the second summary below ends in "cache no".
    EXPECT_THAT(summary(true).toStdString(),
                testing::MatchesRegex("calidad alta def, efectos reducidos, recorte .* 0/0, ocultos ninguno, "
                                      "jugadores visibles, hud si, enviar cierra"));
    EXPECT_THAT(summary(false), HasText(", fps alta "));

    // Players are stored like the other groups, but the summary gives them a phrase of their own
    // outside the "ocultos" list.
    for (const char* group : {"misiones", "eventos", "avisos", "chat", "jugadores"})
        storeSetting(QString("ocultar_") + group, "1");
    for (const char* key : {"hud", "cerrar_enviar", "cache_recursos"})
        storeSetting(key, "0");
    storeSetting("calidad", "baja");
    storeSetting("margen_borde", "libre");
    goToBackground();
    restart();
    enterGame();
    rig.advance(6000);
    choose("Media");
    rig.advance(6000);
    EXPECT_THAT(summary(true).toStdString(),
                testing::MatchesRegex("calidad media .reducida., .* camara libre [0-9]+/[0-9]+, ocultos "
                                      "misiones.eventos.avisos.chat, jugadores ocultos, hud no, enviar "
                                      "sigue, cache no"));
    // The full form ends at exactly 240 characters, whereas the brief one above was matched
    // through to its last word.
    EXPECT_EQ(summary(false).size(), 240);
}

} // namespace
} // namespace test
