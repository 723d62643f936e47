// A style sheet, as one entry of the UI archive holds it: every style that it names is made and put on the
// stage, and a frame is painted.

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/LayerManager.h"
#include "fuzz/game/support/GameRig.h"
#include "runtime/display/DisplayObject.h"

namespace {

void showEveryStyle(fuzz::GameRig& game) {
    auto& factory = game.singleton<framework::ComponentFactory>();
    auto& layers = game.singleton<framework::LayerManager>();
    const auto sets = factory.model().loadedComponentSet();
    for (const QString& set : sets->keys()) {
        for (const QString& stylename : sets->value(set).as<rt::Dictionary>()->keys()) {
            try {
                if (const auto display = factory.creat(stylename).as<rt::DisplayObject>())
                    layers.addToLayer(display, framework::LayerManager::GAME_BASE_LAYER);
            } catch (const rt::Error&) {
                // A style that cannot be made is the sheet's fault; the others are still made.
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    try {
        game.singleton<framework::ComponentFactory>().setup(*rt::Xml::parseUtf8(fuzz::bytesOf(data, size)));
    } catch (const rt::Error&) {
        // What was parsed before the error stays, as it does in the game.
    }
    showEveryStyle(game);
    game.paint();
    return 0;
}
