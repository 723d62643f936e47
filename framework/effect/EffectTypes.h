#pragma once

#include "runtime/core/Object.h"

namespace framework {

/// The kinds of effect that the EffectManager makes.
struct EffectTypes final : rt::Object {
    static constexpr int ADD_MOVIE_EFFECT = 1;
    static constexpr int SHINER_ANIMATION = 2;
    static constexpr int ALPHA_SHINER_ANIMATION = 3;
};

} // namespace framework
