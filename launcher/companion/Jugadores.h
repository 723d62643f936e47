#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Hides the other players, in the city and on the world map.
class Jugadores final : public Funcion {
public:
    void aplicarJugadores();
    void cambiarJugadores(bool ocultarlos);

    void olvidarPartida() override;
};

} // namespace launcher
