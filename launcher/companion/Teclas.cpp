#include "launcher/companion/Teclas.h"

namespace launcher {

void Teclas::teclaAtras(rt::KeyboardEvent&) {
    // Not built yet.
}

} // namespace launcher
