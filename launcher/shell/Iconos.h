#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Asks again for the game's icons whose picture never arrived.
class Iconos final : public Funcion {
public:
    /// With `todo`, every pending icon, however short its wait.
    void repararIconos(bool todo);
};

} // namespace launcher
