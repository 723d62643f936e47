#pragma once

#include "runtime/display/MovieClip.h"

/// Making the loading screens' clips from their classes.
namespace gameloader {

/// A clip of the loader movie's own library. Throws an Error when there is none of that name.
rt::Ref<rt::MovieClip> makeOwnClip(rt::Domain& game, const QString& className);

/// A clip of a module; empty while its class is not known.
rt::Ref<rt::MovieClip> makeModuleClip(rt::Domain& game, const QString& className);

/// Lets the mouse pass through a clip and all that is in it.
void ignoreMouse(rt::MovieClip& clip);

} // namespace gameloader
