#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class DisplayObject;
} // namespace rt

namespace launcher {

/// Finds and closes the game's topmost window.
class VentanasJuego final : public Funcion {
public:
    /// Null when no window is open.
    rt::DisplayObject* ventanaArriba() const;
    /// False when there is none, or when it cannot be closed.
    bool cerrarVentanaJuego();
};

} // namespace launcher
