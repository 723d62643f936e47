/*
 * Moves the game's bars out of place and checks how the launcher's regular look at them reacts.
 * Each beat compares the visible bars with where they belong; a first finding is only journalled,
 * and a second in a row has the screen measured and laid out again. Corrections are rationed, so a
 * bar that keeps moving cannot cause an endless series.
 */
#include "launcher/shell/pantalla/RedSeguridad.h"
#include "tests/game_support/QuickLoader.h"
#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

constexpr rt::Millis BEAT = 5000;

struct SafetyNet : LauncherTest {
    void SetUp() override {
        window = {2400, 1080};
        setGame(installQuickLoader(server));
        enterGame();
        // Stopping 100 ms after a beat means that each later step of one BEAT takes in exactly one
        // look.
        rig.advance(BEAT + 100);
    }

    launcher::RedSeguridad& net() { return piece<launcher::RedSeguridad>(); }
    rt::Ref<rt::DisplayObject> chat() { return StandinGame(rig).find("mainBar::ChatBar"); }
};

TEST_F(SafetyNet, ABarOutOfPlaceOnTwoBeatsInARowIsPutBack) {
    ASSERT_EQ(net().buscarBarras().size(), 4);
    // Three pixels below the expected 600 are tolerated; the fourth is not.
    chat()->setY(603);
    rig.advance(2 * BEAT);
    EXPECT_FALSE(logged("red de seguridad"));

    chat()->setY(604);
    rig.advance(BEAT);
    EXPECT_TRUE(logged("chat en y=604 (abajo = 600) · ChatBar fuera (0,604) (se mira otra vez)"));
    EXPECT_EQ(chat()->y(), 604);
    rig.advance(BEAT);
    EXPECT_EQ(takeErrors("→ se vuelve a medir y a colocar"), 1);
    EXPECT_EQ(chat()->y(), 600);
    EXPECT_TRUE(waitForLine("pantalla enviada al servidor (red de seguridad: chat en y=604"));
}

TEST_F(SafetyNet, ItCorrectsThreeTimesInTwoMinutesAndSoonStopsComplaining) {
    rig.observer()->every(1000, [bar = rt::Weak(chat())] { bar.get()->setY(500); });
    rig.advance(125'000);
    EXPECT_EQ(takeErrors("se vuelve a medir"), 3);
    EXPECT_EQ(takeErrors("solo se apunta"), 3);
    EXPECT_GT(net().desbordes(), 6);
    rig.advance(2 * BEAT);
    EXPECT_EQ(takeErrors("se vuelve a medir"), 1);
}

TEST_F(SafetyNet, ALookWithoutCorrectionChangesNothingAndSkipsHiddenBars) {
    const auto map = StandinGame(rig).find("mainBar::SmallMapBar");
    map->setX(900);
    chat()->setY(0);
    chat()->setVisible(false);
    net().revisarDesborde(false);
    // Even the second look in a row leaves the map at 900, because it was told not to correct.
    net().revisarDesborde(false);
    EXPECT_EQ(count("(tras recolocar): minimapa en x=900 (debería 1160)"), 2);
    EXPECT_EQ(map->x(), 900);

    map->parent()->setVisible(false);
    EXPECT_FALSE(net().buscarBarras().contains("SmallMapBar"));
}

} // namespace
} // namespace test
