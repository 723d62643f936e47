#pragma once

#include "runtime/core/Object.h"

namespace framework {

/// One side of a target, and the shift that keeps a tip there inside the stage.
struct DirectionPos final : rt::Object {
    /// The offset of an axis on which no shift can help.
    static constexpr int hopeless = 1073741823;

    int offsetX = 0;
    int offsetY = 0;
    /// One of Directions.
    int direction = 0;
};

} // namespace framework
