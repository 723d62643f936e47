#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/core/WeakMap.h"
#include "runtime/display/DisplayObject.h"

namespace rt {
class Class;
}

namespace launcher {

/// Asks again for the game's icons whose picture never arrived.
class Iconos final : public Funcion {
public:
    /// With `todo`, every pending icon, however short its wait.
    void repararIconos(bool todo);

private:
    /// Answers how many it asked for.
    int pedirPendientes(const rt::Class& claseIcono, const Value& cola, bool todo);

    /// Since when each view has been waiting for its picture.
    rt::WeakMap<rt::DisplayObject, Millis> iconosPendientes_;
    int iconosReparados_ = 0;
    Tope fallos_{1};
};

} // namespace launcher
