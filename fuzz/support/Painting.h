#pragma once

#include "tests/support/Rig.h"

namespace fuzz {

/// Plays `frames` frames of the rig's stage and paints each, native text included, as the window would.
void playAndPaint(test::Rig& rig, int frames);

} // namespace fuzz
