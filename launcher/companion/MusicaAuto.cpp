#include "launcher/companion/MusicaAuto.h"

namespace launcher {

bool MusicaAuto::musicaSinTocar(int) {
    // Not built yet.
    return {};
}

} // namespace launcher
