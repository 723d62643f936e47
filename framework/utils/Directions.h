/*
 * Numbers the places around a target from 0 to 7, sides first and corners from 4 on. Zero is a
 * real direction, not an unset one.
 */
#pragma once

#include "runtime/core/Object.h"

namespace framework {

/// The sides and corners of a target.
struct Directions final : rt::Object {
    static constexpr int DIRECTION_T = 0;
    static constexpr int DIRECTION_L = 1;
    static constexpr int DIRECTION_R = 2;
    static constexpr int DIRECTION_B = 3;
    static constexpr int DIRECTION_TL = 4;
    static constexpr int DIRECTION_TR = 5;
    static constexpr int DIRECTION_BL = 6;
    static constexpr int DIRECTION_BR = 7;
};

} // namespace framework
