#include "launcher/companion/VentanasJuego.h"

namespace launcher {

rt::DisplayObject* VentanasJuego::ventanaArriba() const {
    // Not built yet.
    return {};
}

bool VentanasJuego::cerrarVentanaJuego() {
    // Not built yet.
    return {};
}

} // namespace launcher
