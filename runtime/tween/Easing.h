#pragma once

#include "runtime/core/Conversions.h"

#include <array>

namespace rt {

/// How a change is spread over its time. As a Value, an easing is its name.
enum class Easing { Linear, QuadIn, QuadOut, QuadInOut, SineIn, SineOut, SineInOut };

template <>
struct EnumNames<Easing> {
    static constexpr std::array names{"linear", "quadIn",  "quadOut",  "quadInOut",
                                      "sineIn", "sineOut", "sineInOut"};
};

/// The value on the way from `start` to `end` when the given part of the time, 0 to 1, has passed.
double ease(Easing easing, double start, double end, double progress);

} // namespace rt
