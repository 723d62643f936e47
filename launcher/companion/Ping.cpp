#include "launcher/companion/Ping.h"

namespace launcher {

void Ping::empezar() {
    // Not built yet.
}

void Ping::parar() {
    // Not built yet.
}

QString Ping::textoPing() const {
    // Not built yet.
    return {};
}

void Ping::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
