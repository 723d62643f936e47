/*
 * Builds and handles the layer that both shine effects animate. init copies the target into a
 * bitmap, brightens and glows it, and puts a mask with no drawing yet over it; the subclasses then
 * draw that mask. attach and detach move the finished layer in and out of the target, so playing
 * again needs no new copy.
 */
#include "framework/effect/ShineEffect.h"

#include "framework/utils/EffectUtils.h"
#include "framework/utils/ObjectUtils.h"

namespace framework {

namespace {
constexpr unsigned clearFill = 0x00FF0000;
constexpr double glowStrength = 1;
constexpr int glowQuality = 15;
} // namespace

void ShineEffect::Options::read(const rt::Value& record) {
    // Zero and the empty text keep a default, but a flag counts whenever it is there.
    const auto take = [&record]<class T>(const char* key, T& option) {
        // With speed 0 and isLoop false, the speed keeps its default but isLoop does become false.
        if (record.has(key) && (std::same_as<T, bool> || record.get(key).toBool()))
            option = rt::fromValue<T>(record.get(key));
    };
    take(SPEED, speed);
    take(INTENSITY, intensity);
    take(WIDTH, width);
    take(EFFECT, effect);
    take(COLOR, color);
    take(BLUR_WIDTH, blurWidth);
    take(IS_LOOP, isLoop);
}

void ShineEffect::init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) {
    // Taken before the base class stores the target, so a failure here leaves the effect without
    // one.
    const auto copy = EffectUtils::creatMcToBitmap(*target, clearFill);
    BaseEffect::init(target, data);
    if (!data.empty())
        options_.read(data.front());

    animationLayer_ = make<rt::Sprite>();
    const auto bitmapLayer = animationLayer_->addNew<rt::Sprite>();
    bitmapLayer->addChild(copy);
    EffectUtils::imageShiner(*animationLayer_, options_.intensity);
    EffectUtils::imageGlower(*bitmapLayer, glowStrength, options_.blurWidth, glowQuality, options_.color);

    // A copy of 100 by 40 gives a mask of 160 by 100. Placed at (-30, -30), it reaches 30 pixels
    // past the copy on every side.
    maskSize_ = {animationLayer_->width() + maskMargin, animationLayer_->height() + maskMargin};
    mask_ = animationLayer_->addNew<rt::Shape>();
    mask_->setPosition(-maskMargin / 2, -maskMargin / 2);
    // With both cached, the mask's opacity counts and not just its shape.
    mask_->setCacheAsBitmap(true);
    animationLayer_->setCacheAsBitmap(true);
    animationLayer_->setMask(mask_);
}

bool ShineEffect::attach() {
    const auto holder = target_.as<rt::DisplayObjectContainer>();
    if (!holder)
        return false;
    holder->addChild(animationLayer_);
    return true;
}

bool ShineEffect::detach() {
    if (!animationLayer_ || !animationLayer_->parent())
        return false;
    animationLayer_->removeFromParent();
    return true;
}

void ShineEffect::dispose() {
    // The member is emptied before the layer is disposed of, so anything that calls back into the
    // effect meanwhile finds no layer to attach or detach.
    ObjectUtils::disposeViolentMc(std::exchange(animationLayer_, nullptr));
    mask_ = nullptr;
    BaseEffect::dispose();
}

} // namespace framework
