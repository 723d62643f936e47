/*
 * Holds the codes as compile-time integers, so that they compare directly with a plain int such as
 * the one an OuterRectPos stores.
 */
#pragma once

#include "runtime/core/Object.h"

namespace framework {

/// The codes that choose the rule of an InnerRectangle or an OuterRectPos.
struct LockDirectionTypes final : rt::Object {
    static constexpr int UNLOCK_OUTSIDE = -1;
    static constexpr int UNLOCK = 0;
    static constexpr int LOCK_T = 1;
    static constexpr int LOCK_L = 2;
    static constexpr int LOCK_R = 3;
    static constexpr int LOCK_B = 4;
    static constexpr int LOCK_TL = 5;
    static constexpr int LOCK_TR = 6;
    // The numbers 7 and 8 have no code, so the values can't be walked as a range without gaps.
    static constexpr int NO_SCALE_T = 9;
    static constexpr int NO_SCALE_B = 10;
    static constexpr int NO_SCALE_L = 11;
    static constexpr int NO_SCALE_R = 12;
    static constexpr int NO_SCALE_TL = 13;
    static constexpr int NO_SCALE_TR = 14;
    static constexpr int NO_SCALE_BL = 15;
    static constexpr int NO_SCALE_BR = 16;
    static constexpr int NO_SCALE_C = 17;
    static constexpr int LOCK_OUTER_DOWN = 18;
};

} // namespace framework
