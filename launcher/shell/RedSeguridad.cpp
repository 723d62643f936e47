#include "launcher/shell/RedSeguridad.h"

namespace launcher {

void RedSeguridad::revisarDesborde(bool) {
    // Not built yet.
}

QMap<QString, Ref<rt::DisplayObject>> RedSeguridad::buscarBarras() const {
    // Not built yet.
    return {};
}

} // namespace launcher
