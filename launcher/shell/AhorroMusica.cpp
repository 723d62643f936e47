#include "launcher/shell/AhorroMusica.h"

namespace launcher {

void AhorroMusica::ahorroMusica() {
    // Not built yet.
}

} // namespace launcher
