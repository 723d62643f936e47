#include "launcher/companion/CalidadGrafica.h"

namespace launcher {

void CalidadGrafica::aplicarCalidad(const QString&) {
    // Not built yet.
}

void CalidadGrafica::elegirCalidad(Calidad) {
    // Not built yet.
}

void CalidadGrafica::calidadAutoPorPixeles() {
    // Not built yet.
}

bool CalidadGrafica::midiendo() const {
    // Not built yet.
    return {};
}

void CalidadGrafica::muestraCalidadAuto() {
    // Not built yet.
}

void CalidadGrafica::dejarDeMedir() {
    // Not built yet.
}

void CalidadGrafica::saltarMuestras() {
    // Not built yet.
}

} // namespace launcher
