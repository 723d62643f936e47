#include "launcher/companion/Descarga.h"

namespace launcher {

void Descarga::seguirDescarga() {
    // Not built yet.
}

std::optional<Descarga::Avance> Descarga::avance() const {
    // Not built yet.
    return {};
}

QString Descarga::textoDescarga() const {
    // Not built yet.
    return {};
}

} // namespace launcher
