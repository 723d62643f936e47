#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class KeyboardEvent;
} // namespace rt

namespace launcher {

/// The Back and Menu keys: each press closes one thing, or opens the app menu.
class Teclas final : public Funcion {
public:
    /// The stage's capture listener.
    void teclaAtras(rt::KeyboardEvent& evento);
};

} // namespace launcher
