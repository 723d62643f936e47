#include "launcher/shell/CargaCombate.h"

namespace launcher {

void CargaCombate::vigilarCargaCombate() {
    // Not built yet.
}

void CargaCombate::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
