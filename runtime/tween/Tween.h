#pragma once

#include "runtime/core/Callback.h"
#include "runtime/tween/Easing.h"

#include <QMap>

namespace rt {

/// What a tween does: `{.duration = 500, .to = {{"alpha", 1}}, .onComplete = {this, &Layer::onFadedIn}}`.
struct Tween {
    /// Numeric members of the target, by name.
    using Values = QMap<QString, double>;

    /// On a display object these two names stand for the amounts of a blur filter, which is there for as long
    /// as either is above 0.
    static constexpr const char* BLUR_X = "blurX";
    static constexpr const char* BLUR_Y = "blurY";

    Millis duration = 0;
    Millis delay = 0;
    /// Written at once. A member that only `from` names returns to the value that it had.
    Values from;
    /// Reached from the values that the target has when the delay ends.
    Values to;
    Easing easing = Easing::QuadOut;
    /// Forwards and backwards by turns, without end.
    bool yoyo = false;
    Callback<void()> onUpdate;
    Callback<void()> onComplete;
};

} // namespace rt
