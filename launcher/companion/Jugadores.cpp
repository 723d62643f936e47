#include "launcher/companion/Jugadores.h"

namespace launcher {

void Jugadores::aplicarJugadores() {
    // Not built yet.
}

void Jugadores::cambiarJugadores(bool) {
    // Not built yet.
}

void Jugadores::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
