#include "launcher/companion/Minijuegos.h"

namespace launcher {

void Minijuegos::vigilarMinijuegos(rt::Event&) {
    // Not built yet.
}

void Minijuegos::golpeTopo(rt::MouseEvent&) {
    // Not built yet.
}

void Minijuegos::colocarFlechas() {
    // Not built yet.
}

void Minijuegos::quitarFlechas() {
    // Not built yet.
}

void Minijuegos::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
