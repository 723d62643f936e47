#include "launcher/shell/ReinicioApp.h"

namespace launcher {

void ReinicioApp::leerReinicio() {
    // Not built yet.
}

bool ReinicioApp::reiniciarApp(const QString&) {
    // Not built yet.
    return {};
}

} // namespace launcher
