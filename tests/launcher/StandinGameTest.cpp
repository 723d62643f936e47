#include "tests/game_support/StandinGame.h"

#include "tests/game_support/QuickLoader.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

using StandinGameTest = LauncherTest;

TEST_F(StandinGameTest, ComesUpUnderTheLauncherAndFillsAWideWindow) {
    window = {2400, 1080};
    setGame(installQuickLoader(server));
    enterGame();
    screenshot(rig, "client-under-launcher");

    // At a height of 600 units, 2400 by 1080 is 1333 wide, and the bar starts 173 before that
    // edge.
    EXPECT_EQ(StandinGame(rig).find("mainBar::SmallMapBar")->x(), 1333 - 173);
}

} // namespace
} // namespace test
