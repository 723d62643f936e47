#include "launcher/companion/PanelOpciones.h"

namespace launcher {

void PanelOpciones::abrirOpciones() {
    // Not built yet.
}

void PanelOpciones::cerrarOpciones() {
    // Not built yet.
}

} // namespace launcher
