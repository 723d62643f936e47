#include "launcher/shell/VigiaMemoria.h"

namespace launcher {

void VigiaMemoria::umbralesMemoria(const QJsonValue&, const QString&) {
    // Not built yet.
}

void VigiaMemoria::vigilarMemoria() {
    // Not built yet.
}

void VigiaMemoria::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
