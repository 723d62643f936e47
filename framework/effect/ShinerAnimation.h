#pragma once

#include "framework/effect/ShineEffect.h"

namespace framework {

/// Sweeps a diagonal band of light across the target. "speed" is in pixels per frame, "width" the band's.
class ShinerAnimation : public ShineEffect {
public:
    explicit ShinerAnimation(int id) : ShineEffect(id, defaultSpeed) {}

    void init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) override;
    void stop() override;
    /// Goes on from where the band stands.
    void play() override;
    void dispose() override;

private:
    static constexpr double defaultSpeed = 15;

    double sweepStart() const { return -(options_.width + maskMargin); }
    double sweepEnd() const { return maskSize_.width() + options_.width; }
    void step();
    void drawBand();
    void endSteps();

    double position_ = 0;
};

} // namespace framework
