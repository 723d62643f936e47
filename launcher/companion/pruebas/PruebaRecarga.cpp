/*
 * Reloads the game in an endless cycle, logging the memory before each reload so that the figures
 * can be compared.
 */
#include "launcher/companion/pruebas/PruebaRecarga.h"

#include "launcher/shell/Recarga.h"
#include "runtime/device/Device.h"
#include "runtime/device/Memory.h"

namespace launcher {

void PruebaRecarga::pruebaRecarga(Millis pausa) {
    conElJuego([this, pausa] {
        after(pausa, [this] { recargar(); });
        // With `pausa` 60000, the reload comes at 60 s and the next wait starts at 65 s, which
        // gives the reload time to begin.
        after(pausa + 5000, [this, pausa] { pruebaRecarga(pausa); });
    });
}

void PruebaRecarga::recargar() {
    // Collects first, so that the figure isn't swollen by garbage.
    deviceOf(*this).memory().collect();
    paso("PRUEBA recarga: antes de pulsar «Recargar» · " + memoria());
    recarga_->recargarJuego("botón de la app (prueba)");
}

} // namespace launcher
