#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

using StartScreen = LauncherTest;

TEST_F(StartScreen, LeadsFromTheFormToARunningGameAndRemembersThePlayer) {
    window = {2400, 1080};
    start();
    screenshot(rig, "start-form-2400");
    loadGame();
    screenshot(rig, "loading-2400");
    enterGame();
    EXPECT_EQ(colorOnScreen(rig, {600, 300}), TestGame::COLOR);
    EXPECT_EQ(privateFile("estado.txt"), "ok");

    goToBackground();
    window = {1280, 720};
    restart();
    screenshot(rig, "start-greeting-1280");
    EXPECT_TRUE(shows("Hola, "));
    EXPECT_EQ(rig.transport().count("/api/app/ticket"), 1) << "a stored token alone must not enter";
    enterGame();
    EXPECT_EQ(rig.transport().count("/api/app/entrar"), 1);
}

} // namespace
} // namespace test
