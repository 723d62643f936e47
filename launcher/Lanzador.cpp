#include "launcher/Lanzador.h"

#include "launcher/shell/Arranque.h"
#include "runtime/core/Domain.h"
#include "runtime/display/Stage.h"

namespace launcher {

void Lanzador::construct() {
    service<rt::Stage>().addChildAt(this, 0);
    domain().guard([this] { pieza<Arranque>().arrancarApp(); });
}

} // namespace launcher
