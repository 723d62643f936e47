#pragma once

#include "runtime/tween/Tween.h"

namespace rt {

class ActiveTween;

/// The tweening engine, a `service<TweenEngine>()`. It moves its tweens once in every frame.
///
/// A tween belongs to its target's domain, and keeps the target and its callbacks alive until it ends. When
/// its delay is over it takes its members away from the target's other running tweens; one that is left with
/// none ends without completing.
class TweenEngine final : public Object {
public:
    /// Throws an Error when the target lacks one of the members. No callback runs inside this call.
    void start(const Ref<Object>& target, Tween tween);
    /// Ends every tween of the target, delayed ones too, where it stands and without completing it.
    void stopTweensOf(const Ref<Object>& target);

    bool hasTweens(const Ref<Object>& target) const;
    /// How many tweens are running or waiting for their delay.
    int count() const;

private:
    void tick();
    void advance(ActiveTween& tween);
    void dropEnded();

    void sever() override;
    void forgetClosedDomains() override { dropEnded(); }

    std::vector<Ref<ActiveTween>> tweens_;
};

} // namespace rt
