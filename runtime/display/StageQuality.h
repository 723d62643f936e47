#pragma once

#include "runtime/core/Conversions.h"

#include <array>

namespace rt {

/// Low smooths nothing, medium smooths edges, high smooths bitmaps too. Blurs get finer with each step.
enum class StageQuality { Low, Medium, High };

template <>
struct EnumNames<StageQuality> {
    static constexpr std::array names{"low", "medium", "high"};
};

} // namespace rt
