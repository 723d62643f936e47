/*
 * Holds palette names as plain text, the form in which the "color" option of a shine effect
 * carries them on to the glow filter.
 */
#pragma once

#include "runtime/core/Object.h"

namespace framework {

/// The names of the glow palettes.
struct EffectColorType final : rt::Object {
    static constexpr const char* AQUA = "aqua";
    // The shine effects fall back on this one when their options name no colour.
    static constexpr const char* BLUE = "blue";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* GREEN = "green";
    static constexpr const char* ICE = "ice";
    static constexpr const char* NEON = "neon";
    static constexpr const char* OCEAN = "ocean";
    static constexpr const char* SILVER = "silver";
    static constexpr const char* SPARK = "spark";
    static constexpr const char* YELLOW = "yellow";
};

} // namespace framework
