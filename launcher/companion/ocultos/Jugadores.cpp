/*
 * Applies the option to hide other players to the city and to the world map, as two guarded passes
 * that share one error allowance.
 */
#include "launcher/companion/ocultos/Jugadores.h"

#include "launcher/base/Opciones.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/ocultos/JugadoresCiudad.h"
#include "launcher/companion/ocultos/JugadoresMundo.h"
#include "launcher/shell/Vigilante.h"

namespace launcher {

void Jugadores::aplicarJugadores() {
    protegido({"jugadores (Vellmoor): ", &jugErrores_}, [this] { ciudad_->aplicarJugadoresCiudad(); });
    protegido({"jugadores (mapa del mundo): ", &jugErrores_}, [this] { mundo_->aplicarJugadoresMundo(); });
}

void Jugadores::cambiarJugadores(bool ocultarlos) {
    // Stored first, because both passes read the option rather than take an argument. Before the
    // game has started, storing it is all that happens to the players.
    opciones().ocultarJugadores.guardar(ocultarlos);
    paso(format("otros jugadores: {} (panel)", ocultarlos ? "OCULTOS" : "visibles"));
    vigilante_->aplazarJugadores();
    if (marcha().juegoArrancado)
        aplicarJugadores();
    hud_->avisoHud(ocultarlos ? "Jugadores ocultos (Vellmoor y mapa)" : "Jugadores visibles");
}

} // namespace launcher
