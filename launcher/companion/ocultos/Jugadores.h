#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Hud;
class JugadoresCiudad;
class JugadoresMundo;
class Vigilante;

/// Hides the other players, in the city and on the world map.
class Jugadores final : public Funcion {
public:
    void aplicarJugadores();
    void cambiarJugadores(bool ocultarlos);

private:
    Usa<Hud> hud_{this};
    Usa<JugadoresCiudad> ciudad_{this};
    Usa<JugadoresMundo> mundo_{this};
    Usa<Vigilante> vigilante_{this};

    Tope jugErrores_{3};
};

} // namespace launcher
