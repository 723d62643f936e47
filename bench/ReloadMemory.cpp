// reload_memory: the process's private memory after 50 in-place reloads of the game over that after 5.

#include "bench/Ratio.h"
#include "launcher/shell/Recarga.h"
#include "runtime/host/LinuxSystem.h"
#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/App.h"
#include "tests/support/Screenshot.h"

#include <stdexcept>

namespace bench {
namespace {

constexpr int FEW_RELOADS = 5;
constexpr int MANY_RELOADS = 50;
/// Long enough for the ping, a heartbeat and the file cache's writer to have their turn.
constexpr rt::Millis PLAYING_TIME = 12'000;

/// The launcher with the real loader movie and the stand-in client.
class ReloadedGame {
public:
    ReloadedGame() {
        const standin::Resources built(standin::Server::builtResourceFolder());
        app_.setGame(built.file(standin::Resources::LOADER_MOVIE).value());
        app_.loadGame();
        play();
    }

    double privateBytesAfter(int reloads) {
        auto& recarga = app_.piece<launcher::Recarga>();
        while (recarga.recargas() < reloads) {
            recarga.recargarJuego("botón de la app");
            play();
        }
        rt::LinuxSystem process;
        process.collect();
        return static_cast<double>(process.figures().privateBytes);
    }

private:
    void play() {
        const test::StandinGame game(app_.rig);
        if (!app_.rig.advanceUntil([&] { return app_.marcha().juegoArrancado && game.isUp(); }))
            throw std::runtime_error("The game did not come up.");
        app_.rig.advance(PLAYING_TIME);
        // Painting fills the renderer's caches, which must go with their game too.
        test::screenshot(app_.rig);
        // The fixture and the far side live in this process, and their logs are no growth of the app.
        app_.forgetJournal();
        app_.server.forgetReceived();
        app_.rig.transport().forgetRequests();
    }

    test::App app_;
};

const Ratio reloadMemory("reload_memory", [] {
    ReloadedGame game;
    const double afterFew = game.privateBytesAfter(FEW_RELOADS);
    return game.privateBytesAfter(MANY_RELOADS) / afterFew;
});

} // namespace
} // namespace bench
