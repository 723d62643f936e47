#include "launcher/companion/MenuApp.h"

namespace launcher {

void MenuApp::abrirMenu() {
    // Not built yet.
}

void MenuApp::cerrarMenu() {
    // Not built yet.
}

} // namespace launcher
