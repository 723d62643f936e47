#include "launcher/shell/EnvioDiag.h"

namespace launcher {

void EnvioDiag::enviarDiagnostico(const QString&, bool) {
    // Not built yet.
}

void EnvioDiag::enviarCierre() {
    // Not built yet.
}

} // namespace launcher
