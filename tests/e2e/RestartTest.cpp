/*
 * Makes the app restart itself, once after a lost connection and once over its memory thresholds,
 * and checks that it recovers without restarting again and again. The journal tells only of the
 * current run, while the server's status counts across runs, so the tests combine the two: journal
 * lines show what the new run did, and counters show what both did together.
 */
#include "tests/e2e/RealApp.h"
#include "tests/support/Certificate.h"
#include "tests/support/Testing.h"

#include <QJsonArray>

namespace test {
namespace {

using ::testing::IsEmpty;

constexpr QPoint RELOAD_BUTTON(495, 385);

TEST(RealRestartTest, ACutConnectionLeadsBackIntoTheGameOverHttps) {
    const Certificate certificate("IP:127.0.0.1");
    RealApp app({"--certificate", certificate.file(), "--key", certificate.keyFile()});
    ASSERT_TRUE(app.server.addresses().web.startsWith("https://"));
    // OpenSSL reads its trusted certificates from the file named here. It must be set before
    // `start`, which hands the variables over.
    app.environment.insert("SSL_CERT_FILE", certificate.file());
    const auto waitForLogin = [&](int count) {
        return app.waitUntil([&] { return app.server.status()["gameLogins"].toInt() == count; });
    };

    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(waitForLogin(1) && app.waitForLine("se vigila el socket del juego"));

    app.server.command("cut");
    ASSERT_TRUE(app.waitForLine("aviso de la app en pantalla («Recargar el juego»"));
    app.screenshot("e2e-drop");
    // The restart replaces the journal, so the first run's errors have to be looked for now.
    app.checkJournal();

    app.display.click(RELOAD_BUTTON);
    ASSERT_TRUE(app.waitForLine("la app viene de un reinicio"));
    ASSERT_TRUE(waitForLogin(2) && app.waitForLine("JUEGO ARRANCADO"));
    app.screenshot("e2e-restarted");

    // Only a new run starts its journal afresh.
    EXPECT_THAT(app.journal("CONEXIÓN PERDIDA"), IsEmpty());
    // `privateFile` also gives an empty text for a missing file, so either state passes.
    EXPECT_EQ(app.privateFile("reinicio.txt"), "");
    const QJsonObject status = app.server.status();
    // Two game logins but a single sign-in request: the second run got in without the form.
    EXPECT_EQ(status["requests"].toArray().toVariantList().count("POST /api/app/entrar"), 1);
    EXPECT_EQ(status["gameConnections"].toInt(), 1);
    EXPECT_THAT(app.journal("la vez anterior"), IsEmpty()) << "A restart is no crash.";
}

TEST(RealRestartTest, ThresholdsOfOneRestartTheAppOnceAndThenLeaveItToThePlayer) {
    RealApp app;
    ASSERT_EQ(app.server.command(R"(ticket {"memoria": {"aviso": 1, "reinicio": 1}})"), "ok");
    const auto tickets = [&] {
        return app.server.status()["requests"].toArray().toVariantList().count("POST /api/app/ticket");
    };

    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitForLine("la app viene de un reinicio"));
    ASSERT_TRUE(app.waitForLine("no se reinicia la app sola, que ya se reinició hace"));
    ASSERT_TRUE(app.waitForLine("memoria: aviso al jugador"));
    app.screenshot("e2e-memory-notice-after-restart");

    // Without the rule the app restarted every 13 s.
    EXPECT_FALSE(app.waitUntil([&] { return tickets() > 2; }, std::chrono::seconds(45)));
    EXPECT_THAT(app.journal("REINICIO DE LA APP ENTERA"), IsEmpty());
    // One ticket for the first run and one for the run after the restart; a third would mean
    // another restart.
    EXPECT_EQ(tickets(), 2);
}

} // namespace
} // namespace test
