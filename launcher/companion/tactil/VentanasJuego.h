#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class DisplayObject;
} // namespace rt

namespace launcher {

class Sinteticos;

/// Finds and closes the game's topmost window.
class VentanasJuego final : public Funcion {
public:
    /// Null when no window is open.
    rt::DisplayObject* ventanaArriba() const;
    /// False when there is none, or when it cannot be closed.
    bool cerrarVentanaJuego();

    int atrasVentanas() const { return atrasVentanas_; }

private:
    rt::DisplayObject* buscarEn(const rt::DisplayObject& contenedor, int nivel) const;
    bool pulsarCerrar(rt::DisplayObject& ventana);
    bool pulsarEscape(rt::DisplayObject& ventana);

    Usa<Sinteticos> sinteticos_{this};

    int atrasVentanas_ = 0;
};

} // namespace launcher
