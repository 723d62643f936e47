#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Opciones.h"

namespace launcher {

/// Keeps the game's combat effects and the launcher's option in step.
class Efectos final : public Funcion {
public:
    void aplicarEfectos();
    void cambiarEfectos(NivelEfectos nivel);
    void sin3DModoGpu();
    /// The effect and music flags of the game's account settings.
    QString textoEfectosJuego(const Value& ajustesJuego) const;

    void olvidarPartida() override;
};

} // namespace launcher
