// The UI archive as the launch reads it once it is downloaded: unpacked, and each style sheet in it added to
// the component factory.

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ComponentSetting.h"
#include "fuzz/game/support/GameRig.h"
#include "gameloader/StyleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    try {
        const auto& settings = game.singleton<framework::ComponentSetting>();
        for (const auto& styles : gameloader::readStyleArchive(settings, fuzz::GameRig::base + "xml.png",
                                                               fuzz::bytesOf(data, size)))
            game.singleton<framework::ComponentFactory>().setup(*styles);
    } catch (const rt::Error&) {
        // The launch discards the archive and reports the error.
    }
    return 0;
}
