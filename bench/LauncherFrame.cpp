// What the launcher adds to a frame, against painting the unscaled scene once.
//
// Nothing is painted while the launcher is timed. The stand-in game and its server do run, so the figure errs
// on the high side by the little that they cost.

#include "bench/Ratio.h"
#include "bench/SpriteScene.h"
#include "tests/game_support/QuickLoader.h"
#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/App.h"

#include <stdexcept>

namespace bench {

namespace {

constexpr int gameObjects = 5000;
constexpr rt::Millis minute = 60'000;

/// Leaves the world map open over the town, so that there are armies to hide too.
void enterCrowdedGame(test::App& app) {
    for (const char* thing : {"misiones", "eventos", "avisos", "chat", "jugadores"})
        app.storeSetting(QString("ocultar_") + thing, "1");
    app.setGame(test::installQuickLoader(app.server));
    app.enterGame();

    const test::StandinGame game(app.rig);
    game.run("setTownSize", {gameObjects});
    game.run("toggleWorldMap");
    if (!app.waitForLine("ejércitos de otros jugadores ocultos") ||
        game.find("mainBar::ChatBar")->alpha() > 0)
        throw std::runtime_error("The launcher is hiding nothing.");
}

double launcherSecondsPerFrame() {
    test::App app;
    enterCrowdedGame(app);

    double frames = 0;
    double minutes = 0;
    app.stage().addEventListener(rt::Event::ENTER_FRAME, {app.rig.observer(), [&] { ++frames; }});
    const double secondsPerMinute = secondsPerIteration([&](benchmark::State& state) {
        for (auto _ : state) {
            app.rig.advance(minute);
            ++minutes;
        }
    });
    return secondsPerMinute * minutes / frames;
}

const Ratio launcherFrame("launcher_frame", [] {
    return launcherSecondsPerFrame() / secondsPerIteration(paintSpriteScene(1, scene::spriteCount));
});

} // namespace

} // namespace bench
