#include "launcher/companion/Zoom.h"

namespace launcher {

void Zoom::ponerZoom(double, QPointF) {
    // Not built yet.
}

void Zoom::activarGestos(bool) {
    // Not built yet.
}

} // namespace launcher
