#pragma once

#include "launcher/base/Opciones.h"
#include "runtime/display/DisplayObject.h"

#include <map>
#include <vector>

namespace launcher {

class Capas;

/// A part of one of the game's panels, and the way to hide it.
struct Ocultable {
    enum class Modo {
        Invisible,
        /// Transparent and untouchable, which leaves `visible` to the game.
        Transparente,
    };

    rt::Weak<rt::DisplayObject> objeto;
    Modo modo;
};

using Ocultables = std::map<Grupo, std::vector<Ocultable>>;

/// Looks for the game's panels in the first few levels of the stage. Whatever cannot be read is left out.
Ocultables buscarOcultables(const rt::DisplayObject& stage, const Capas& capas);

} // namespace launcher
