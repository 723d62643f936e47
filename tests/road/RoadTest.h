#pragma once

#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {

/// The launcher with the real loader movie, the framework and the stand-in client behind it.
class RoadTest : public LauncherTest {
protected:
    RoadTest() {
        const QString folder = standin::Server::builtResourceFolder();
        setGame(standin::Resources(folder).file(standin::Resources::LOADER_MOVIE).value());
    }

    /// Neither the journal nor a report may hold a password, a key, a session or an encrypted login.
    void expectNoSecrets() {
        QStringList secrets{standin::demo::PASSWORD};
        for (const standin::Account& account : server.accounts().all())
            secrets << account.loginKey << account.gameKey;
        for (const SentRequest& request : transport.requests()) {
            const QString p = request.field("p");
            secrets << p.left(16) << QUrl::toPercentEncoding(p.left(16)) << request.header("X-Nox-Sesion");
        }
        secrets.removeAll("");

        QString written = journal().join('\n') + privateFile("diag_actual.txt");
        for (const auto& report : server.reports().all())
            written += report.text;
        for (const QString& secret : secrets)
            EXPECT_FALSE(written.contains(secret)) << secret;
    }

    TestTransport& transport = rig.transport();
    StandinGame client{rig};
};

} // namespace test
