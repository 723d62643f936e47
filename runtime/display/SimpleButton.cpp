/*
 * Turns mouse events into a choice among three pictures and presents the chosen one as the
 * button's only child. Events and picture setters go through enter, which picks the picture, and
 * then show, which moves the parent link from the old picture to the new one.
 */
#include "runtime/display/SimpleButton.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
using Picture = Ref<DisplayObject>;

const auto registration =
    defineClass<SimpleButton, InteractiveObject>(runtimeUnit, "runtime.SimpleButton")
        .constructor<Picture, Picture, Picture, Picture>()
        .property("upState", &SimpleButton::upState, &SimpleButton::setUpState)
        .property("overState", &SimpleButton::overState, &SimpleButton::setOverState)
        .property("downState", &SimpleButton::downState, &SimpleButton::setDownState)
        .property("hitTestState", &SimpleButton::hitTestState, &SimpleButton::setHitTestState)
        .property("enabled", &SimpleButton::enabled, &SimpleButton::setEnabled)
        .property("useHandCursor", &SimpleButton::useHandCursor, &SimpleButton::setUseHandCursor);
} // namespace

SimpleButton::SimpleButton(Picture upState, Picture overState, Picture downState, Picture hitTestState)
    : pictures_{std::move(upState), std::move(overState), std::move(downState)},
      hitTestState_(std::move(hitTestState)) {}

SimpleButton::~SimpleButton() {
    // A picture that is referenced elsewhere outlives the button and must not keep a parent link
    // to it.
    show(nullptr);
}

void SimpleButton::construct() {
    const std::pair<const char*, State> changes[] = {
        {"rollOver", Over}, {"rollOut", Up}, {"mouseDown", Down}, {"mouseUp", Over}};
    for (const auto& [type, state] : changes)
        addEventListener(type, {this, [this, next = state] { enter(next); }});
    enter(Up);
}

void SimpleButton::sever() {
    InteractiveObject::sever();
    show(nullptr);
    pictures_ = {};
    hitTestState_ = nullptr;
}

void SimpleButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    enter(state_);
}

std::span<const Ref<DisplayObject>> SimpleButton::childSpan() const {
    return {&shown_, shown_ ? 1u : 0u};
}

void SimpleButton::setPicture(State state, const Picture& picture) {
    pictures_[state] = picture;
    enter(state_);
}

void SimpleButton::enter(State state) {
    // Disabling overwrites the state, so a button that is enabled again starts from Up.
    state_ = enabled_ ? state : Up;
    const Picture picture = pictures_[state_] ? pictures_[state_] : pictures_[Up];
    if (picture == shown_)
        return;
    // Must come before show, which sets the new parent link; afterwards it would take the picture
    // away from this button.
    if (picture)
        picture->removeFromParent();
    show(picture);
    ++revisions_.descendants;
    tellAncestors();
}

void SimpleButton::show(const Picture& picture) {
    // The picture may have moved to another parent meanwhile, and that link must stay.
    if (shown_ && shown_->parent_ == this)
        shown_->parent_ = nullptr;
    shown_ = picture;
    if (shown_)
        shown_->parent_ = this;
}

} // namespace rt
