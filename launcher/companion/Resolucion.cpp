#include "launcher/companion/Resolucion.h"

namespace launcher {

void Resolucion::aplicarResolucion() {
    // Not built yet.
}

void Resolucion::cambiarMargen(Margen) {
    // Not built yet.
}

} // namespace launcher
