/*
 * Signs in once by real input, quits, then starts again on the same data folder and server, whose
 * request list tells whether the second run reused what the first one saved.
 */
#include "tests/e2e/RealApp.h"
#include "tests/support/Testing.h"

#include <QJsonArray>

namespace test {
namespace {

TEST(MainRoadTest, SignsInByRealInputAndComesBackToTheGame) {
    RealApp app;
    ASSERT_NO_FATAL_FAILURE(app.start());
    const QImage startScreen = app.screenshot("e2e-start");

    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitForLine("JUEGO ARRANCADO"));
    EXPECT_TRUE(app.waitUntil([&] { return app.server.status()["gameLogins"].toInt() == 1; }));

    EXPECT_NE(app.screenshot("e2e-game"), startScreen);
    EXPECT_TRUE(app.server.status()["requests"].toArray().contains("POST /request/login"));
    app.quit();
    // The journal is searched for the password typed at sign-in, so a single line that quotes it
    // fails the test.
    EXPECT_THAT(app.journal(standin::demo::PASSWORD), ::testing::IsEmpty());

    ASSERT_NO_FATAL_FAILURE(app.start());
    app.play();
    ASSERT_TRUE(app.waitForLine("JUEGO ARRANCADO"));
    const QVariantList requests = app.server.status()["requests"].toArray().toVariantList();
    // The list spans both runs, so a count of 1 means that the first run signed in and the second
    // did not; 2 would mean that the session was forgotten.
    EXPECT_EQ(requests.count("POST /api/app/entrar"), 1);
    EXPECT_EQ(requests.count("GET /client/LoadingAir.swf"), 1);
}

} // namespace
} // namespace test
