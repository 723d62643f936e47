#include "launcher/companion/ResumenOpciones.h"

namespace launcher {

QString ResumenOpciones::textoOpciones(bool) const {
    // Not built yet.
    return {};
}

} // namespace launcher
