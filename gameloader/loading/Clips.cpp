/*
 * Makes movie clips by class name, either from the game's own domain or through the module loader.
 */
#include "gameloader/loading/Clips.h"

#include "framework/loader/ModuleLoader.h"
#include "runtime/core/Domain.h"

namespace gameloader {

using framework::ModuleLoader;

rt::Ref<rt::MovieClip> makeOwnClip(rt::Domain& game, const QString& className) {
    return game.getDefinition(className)->instantiate().as<rt::MovieClip>();
}

rt::Ref<rt::MovieClip> makeModuleClip(rt::Domain& game, const QString& className) {
    // Asking first turns a class that has not arrived into an empty result, which callers use to
    // decide whether to load.
    if (!ModuleLoader::hasDefinition(game, className))
        return nullptr;
    return ModuleLoader::getDefinition(game, className)->instantiate().as<rt::MovieClip>();
}

void ignoreMouse(rt::MovieClip& clip) {
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
}

} // namespace gameloader
