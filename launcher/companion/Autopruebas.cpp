#include "launcher/companion/Autopruebas.h"

namespace launcher {

void Autopruebas::empezar(const QStringList&) {
    // Not built yet.
}

} // namespace launcher
