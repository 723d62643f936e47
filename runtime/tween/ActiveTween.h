#pragma once

#include "runtime/tween/Tween.h"

namespace rt {

/// One tween on its way, as the TweenEngine holds it.
class ActiveTween final : public Object {
public:
    ActiveTween(Ref<Object> target, Tween tween) : target_(std::move(target)), tween_(std::move(tween)) {}

    bool moves(const Ref<Object>& target) const { return !hasEnded() && target_ == target; }
    bool isDue() const { return !hasEnded() && now() >= beginning_; }
    bool hasBegun() const { return hasBegun_; }
    bool hasEnded() const { return hasEnded_ || isSilenced(); }

    /// Notes where the members start from.
    void begin();
    /// Gives up the members that a newer tween of the same target moves.
    void yieldTo(const ActiveTween& newer);
    /// Writes the values of this moment and calls back.
    void step();
    void end() { hasEnded_ = true; }

private:
    void construct() override;
    double progress() const;

    Ref<Object> target_;
    Tween tween_;
    Millis beginning_ = 0;
    bool hasBegun_ = false;
    bool hasEnded_ = false;
};

} // namespace rt
