#include "launcher/shell/PanelDiag.h"

namespace launcher {

void PanelDiag::abrirDiag() {
    // Not built yet.
}

void PanelDiag::refrescarDiag(bool) {
    // Not built yet.
}

void PanelDiag::cerrarDiag() {
    // Not built yet.
}

} // namespace launcher
