#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Keeps the game's music from taking bandwidth during a battle load, or while it is switched off.
class AhorroMusica final : public Funcion {
public:
    void ahorroMusica();
};

} // namespace launcher
