#include "launcher/companion/Efectos.h"

namespace launcher {

void Efectos::aplicarEfectos() {
    // Not built yet.
}

void Efectos::cambiarEfectos(NivelEfectos) {
    // Not built yet.
}

void Efectos::sin3DModoGpu() {
    // Not built yet.
}

QString Efectos::textoEfectosJuego(const Value&) const {
    // Not built yet.
    return {};
}

void Efectos::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
