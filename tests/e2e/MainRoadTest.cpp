#include "tests/e2e/RealApp.h"
#include "tests/support/Testing.h"

#include <QJsonArray>

namespace test {
namespace {

TEST(MainRoadTest, SignsInByRealInputAndReachesTheGame) {
    RealApp app;
    ASSERT_NO_FATAL_FAILURE(app.start());
    const QImage startScreen = app.screenshot("e2e-start");

    app.signIn();
    ASSERT_TRUE(app.waitForLine("JUEGO ARRANCADO"));
    EXPECT_TRUE(app.waitUntil([&] { return app.server.status()["gameLogins"].toInt() == 1; }));

    EXPECT_NE(app.screenshot("e2e-game"), startScreen);
    EXPECT_TRUE(app.server.status()["requests"].toArray().contains("POST /request/login"));
    app.quit();
    EXPECT_THAT(app.journal(standin::demo::PASSWORD), ::testing::IsEmpty());
}

} // namespace
} // namespace test
