#include "launcher/shell/Iconos.h"

namespace launcher {

void Iconos::repararIconos(bool) {
    // Not built yet.
}

} // namespace launcher
