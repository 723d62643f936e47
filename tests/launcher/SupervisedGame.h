#pragma once

#include "launcher/base/Capas.h"
#include "launcher/shell/Recarga.h"
#include "reinicio/Reinicio.h"
#include "tests/game_support/QuickLoader.h"
#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {

/// The launcher over the stand-in client, for the features that watch a running game.
class SupervisedGame : public LauncherTest {
protected:
    static constexpr rt::Millis HEARTBEAT = 5000;

    SupervisedGame() { setGame(installQuickLoader(server)); }

    /// Goes on until the game, a first or a reloaded one, runs and its socket is watched.
    void play() {
        if (!std::exchange(hasEntered_, true))
            enterGame();
        ASSERT_TRUE(rig.advanceUntil([this] { return marcha().juegoArrancado && client.isUp(); }));
        rig.advance(1100);
    }

    /// The notice's kind, which is empty for that of a drop; nothing while there is none.
    std::optional<QString> notice() {
        const launcher::Capa& layer = piece<launcher::Capas>().capaCaida;
        return layer ? std::optional(layer->name()) : std::nullopt;
    }

    int reloads() { return piece<launcher::Recarga>().recargas(); }
    QString runState() { return privateFile("estado.txt"); }
    int exits() { return rig.device().lifecycle().quits; }

    /// Its restart returns, as a failed one does, and notes in `leftBehind` what the next run would find.
    void installRestartExtension() {
        auto& functions = rig.device().installExtension(reinicio::Reinicio::ID).functions;
        functions["disponible"] = [] { return true; };
        functions["reiniciar"] = [this] {
            leftBehind << runState() + '\n' + privateFile("reinicio.txt");
            return false;
        };
        allowErrors("reinicio de la app: NO se pudo (false): se sigue sin reiniciar");
    }

    TestTransport& transport = rig.transport();
    StandinGame client{rig};
    QStringList leftBehind;

private:
    bool hasEntered_ = false;
};

} // namespace test
