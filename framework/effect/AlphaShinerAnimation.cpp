/*
 * Pulses the shine by tweening the opacity of the mask that ShineEffect sets up. init fills that
 * mask, play attaches the copy and starts the tween, and stop detaches the copy and ends the
 * tween. The tween engine holds the running state, so play asks it whether a fade is under way.
 */
#include "framework/effect/AlphaShinerAnimation.h"

#include "framework/CodeUnit.h"
#include "runtime/tween/TweenEngine.h"

namespace framework {

namespace {

constexpr unsigned white = 0xFFFFFF;
constexpr double millisPerSecond = 1000;

const auto registration =
    ShineEffect::define<AlphaShinerAnimation>(codeUnit, "com.fennick.effect.AlphaShinerAnimation")
        .constant("RECT", AlphaShinerAnimation::RECT);

} // namespace

void AlphaShinerAnimation::init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) {
    ShineEffect::init(target, data);
    // The mask is opaque all over, so a plain fill does: the pulse comes from its own opacity.
    const QPointF corner = target->getBounds().topLeft();
    // The corner's distance from the origin is added to the size. With bounds starting at (-10,
    // -5) and a mask size of 160 by 100, the fill starts at (-10, -5) and is 170 by 105.
    const QSizeF size = maskSize_ + QSizeF(std::abs(corner.x()), std::abs(corner.y()));
    mask_->graphics().beginFill(white).drawRect({corner, size}).endFill();
}

void AlphaShinerAnimation::play() {
    auto& tweens = service<rt::TweenEngine>();
    // attach comes last because it changes the display list, which must not happen during a fade
    // or without a mask.
    if (!mask_ || tweens.hasTweens(mask_) || !attach())
        return;
    // The default speed of 0.75 gives 750 milliseconds.
    tweens.start(mask_, {.duration = rt::roundToInt(options_.speed * millisPerSecond),
                         .from = {{"alpha", 0}},
                         .to = {{"alpha", 1}},
                         .easing = rt::Easing::SineOut,
                         .yoyo = options_.isLoop});
}

void AlphaShinerAnimation::stop() {
    // After dispose there is no layer to detach, so this return also keeps the null mask from
    // being used below.
    if (!detach())
        return;
    mask_->setAlpha(0);
    service<rt::TweenEngine>().stopTweensOf(mask_);
}

void AlphaShinerAnimation::dispose() {
    // The tween is looked up by the mask, so it must end before the base class lets go of the
    // mask.
    if (mask_)
        service<rt::TweenEngine>().stopTweensOf(mask_);
    ShineEffect::dispose();
}

} // namespace framework
