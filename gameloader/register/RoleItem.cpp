#include "gameloader/register/RoleItem.h"

#include "framework/utils/DisplayUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/register/PartStacker.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/BitmapData.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/TweenEngine.h"

namespace gameloader {

using framework::ObjectUtils;

namespace {

constexpr rt::Millis fadeTime = 200;
constexpr int hitStep = 5;
constexpr double hoverAlpha = 0.5;

const auto registration = rt::defineClass<RoleItem, framework::Component>(codeUnit, "register.RoleItem")
                              .constructor<int>()
                              .field("index", &RoleItem::index)
                              .method("show", &RoleItem::show)
                              .method("hide", &RoleItem::hide);

} // namespace

void RoleItem::init() {
    Component::init();
    const PartStacker parts(*this);
    maskPicture_ = parts.bitmap("asset.mainloadingii.register.RoleIconMask");
    selectClip_ = parts.custom<rt::MovieClip>("asset.mainloadingii.register.RoleIconSelect");
    effectContent_ =
        parts.custom<rt::MovieClip>("asset.mainloadingii.register.RoleSelectEffect")->child("content");
    addHitShape();

    selectClip_->setAlpha(0);
    stopSelection();
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(rt::MouseEvent::MOUSE_OVER, {this, &RoleItem::onMouseOver});
    addEventListener(rt::MouseEvent::MOUSE_OUT, {this, &RoleItem::onMouseOut});
}

void RoleItem::addHitShape() {
    const auto picture =
        make<rt::BitmapData>(rt::toInt(maskPicture_->width()), rt::toInt(maskPicture_->height()), true, 0);
    picture->draw(*maskPicture_);
    const auto shape = framework::DisplayUtils::getHitArea(*picture, hitStep);
    addChild(shape);
    setHitArea(shape);
}

void RoleItem::show() {
    fade(0, 1, {this, &RoleItem::playSelection});
}

void RoleItem::hide() {
    stopSelection();
    fade(1, 0);
}

void RoleItem::fade(double maskAlpha, double selectAlpha, rt::Callback<void()> onComplete) {
    // A selection that is still fading in would go on to start its effect.
    cancelFades();
    auto& tweens = service<rt::TweenEngine>();
    tweens.start(maskPicture_, {.duration = fadeTime, .to = {{"alpha", maskAlpha}}});
    tweens.start(selectClip_, {.duration = fadeTime,
                               .delay = fadeTime,
                               .to = {{"alpha", selectAlpha}},
                               .onComplete = std::move(onComplete)});
}

void RoleItem::cancelFades() {
    service<rt::TweenEngine>().stopTweensOf(maskPicture_);
    service<rt::TweenEngine>().stopTweensOf(selectClip_);
}

void RoleItem::playSelection() {
    effectContent_->gotoAndPlay(1);
    selectClip_->gotoAndPlay(1);
}

void RoleItem::stopSelection() {
    effectContent_->gotoAndStop(1);
    selectClip_->gotoAndStop(1);
}

void RoleItem::onMouseOver() {
    setAlpha(hoverAlpha);
}

void RoleItem::onMouseOut() {
    setAlpha(1);
}

void RoleItem::dispose() {
    removeEventListener(rt::MouseEvent::MOUSE_OVER, {this, &RoleItem::onMouseOver});
    removeEventListener(rt::MouseEvent::MOUSE_OUT, {this, &RoleItem::onMouseOut});
    cancelFades();
    ObjectUtils::release(maskPicture_);
    ObjectUtils::release(selectClip_);
    ObjectUtils::release(effectContent_);
    Component::dispose();
}

} // namespace gameloader
