#include "launcher/companion/Hud.h"

namespace launcher {

void Hud::crearHud() {
    // Not built yet.
}

void Hud::avisoHud(const QString&, Millis) {
    // Not built yet.
}

void Hud::pintarHud() {
    // Not built yet.
}

void Hud::colocarHud() {
    // Not built yet.
}

QRectF Hud::zona() const {
    // Not built yet.
    return {};
}

QString Hud::textoVisible() const {
    // Not built yet.
    return {};
}

} // namespace launcher
