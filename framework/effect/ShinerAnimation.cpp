/*
 * Moves a gradient band across the mask, one step per frame of the stage. play attaches the copy
 * and listens for frames, step draws the band and then advances it, and stop detaches and stops
 * listening. The position outlives a stop, which is why play can resume a sweep.
 */
#include "framework/effect/ShinerAnimation.h"

#include "framework/CodeUnit.h"
#include "framework/utils/EffectUtils.h"
#include "runtime/display/Stage.h"

namespace framework {

namespace {

constexpr unsigned white = 0xFFFFFF;
constexpr double bandAngle = 45;

const auto registration =
    ShineEffect::define<ShinerAnimation>(codeUnit, "com.fennick.effect.ShinerAnimation");

} // namespace

void ShinerAnimation::init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) {
    ShineEffect::init(target, data);
    // Must follow the base class's init, which reads the width that the start depends on.
    position_ = sweepStart();
}

void ShinerAnimation::play() {
    if (attach())
        service<rt::Stage>().addEventListener(rt::Event::ENTER_FRAME, {this, &ShinerAnimation::step});
}

void ShinerAnimation::stop() {
    if (detach())
        endSteps();
}

void ShinerAnimation::dispose() {
    // Not left to stop, which removes the listener only if the copy was still attached.
    endSteps();
    ShineEffect::dispose();
}

void ShinerAnimation::step() {
    // An earlier listener of the same frame may have disposed of the effect.
    if (!mask_)
        return;
    drawBand();
    // With a mask 160 wide, a band of 100 and a speed of 15, the position runs from -160 to 260 in
    // 28 steps. The band is drawn before each move, so a full sweep takes 29 frames, starting and
    // ending outside the mask.
    if (position_ < sweepEnd())
        position_ += options_.speed;
    else if (options_.isLoop)
        position_ = sweepStart();
    else
        endSteps();
}

void ShinerAnimation::drawBand() {
    const rt::Gradient band{.stops = {{white, 0, 0}, {white, 1, 127}, {white, 0, 255}},
                            .box = {position_, 0, options_.width, maskSize_.height()},
                            .rotation = EffectUtils::toRadian(bandAngle),
                            .interpolation = rt::GradientInterpolation::LinearRgb};
    // Without clear, the bands of earlier frames would remain and leave a trail. The opacity rises
    // from 0 to 1 at the middle stop and falls back, so both edges are soft.
    mask_->graphics().clear().beginGradientFill(band).drawRect({{0, 0}, maskSize_}).endFill();
}

void ShinerAnimation::endSteps() {
    service<rt::Stage>().removeEventListener(rt::Event::ENTER_FRAME, {this, &ShinerAnimation::step});
}

} // namespace framework
