// How a button answers the pointer.

#include "framework/ui/ComponentSetting.h"
#include "framework/ui/ShowTipManager.h"
#include "framework/ui/controls/BaseButton.h"
#include "runtime/display/Stage.h"

namespace framework {

using rt::MouseEvent;

// MOUSE_UP is missing here on purpose: onMousedown listens for it on the stage while a press
// lasts, because the pointer may be released outside the button.
void BaseButton::addEvent() {
    addEventListener(MouseEvent::CLICK, {this, &BaseButton::onMouseClick});
    addEventListener(MouseEvent::ROLL_OVER, {this, &BaseButton::onMouseRollover});
    addEventListener(MouseEvent::ROLL_OUT, {this, &BaseButton::onMouseRollout});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &BaseButton::onMousedown});
}

void BaseButton::removeEvent() {
    removeEventListener(MouseEvent::CLICK, {this, &BaseButton::onMouseClick});
    removeEventListener(MouseEvent::ROLL_OVER, {this, &BaseButton::onMouseRollover});
    removeEventListener(MouseEvent::ROLL_OUT, {this, &BaseButton::onMouseRollout});
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &BaseButton::onMousedown});
    // A button disposed of while held still has its listener on the stage, which would go on
    // calling it.
    service<rt::Stage>().removeEventListener(MouseEvent::MOUSE_UP, {this, &BaseButton::onMouseup});
    repetition_.cancel();
}

void BaseButton::setEnable(bool enable) {
    if (enable == enable_)
        return;
    enable_ = enable;
    setMouseEnabled(enable);
    setButtonMode(enable);
    setFrame(enable ? Normal : Disabled);
    // Puts the button back in its place if it is disabled during a press: a count of 1 gives a
    // step of -1 and ends at 0.
    displace(-offsetCount_);
}

void BaseButton::onMouseRollover(MouseEvent& event) {
    // While a mouse button is held, the frame stays as it is until the release.
    if (enable_ && !event.buttonDown())
        setFrame(Over);
}

void BaseButton::onMouseRollout(MouseEvent& event) {
    if (enable_ && !event.buttonDown())
        setFrame(Normal);
    // Leaving ends the repetition even while the button is held; coming back does not resume it
    // before the next press.
    repetition_.cancel();
}

void BaseButton::onMousedown(MouseEvent& press) {
    // A real press can never be cancelled, so this one was made by code.
    if (press.cancelable())
        return;
    if (enable_)
        setFrame(Pressed);
    // A second press without a release between them does not shift the button further.
    if (displacement_ && offsetCount_ < 1)
        displace(1);
    service<rt::Stage>().addEventListener(MouseEvent::MOUSE_UP, {this, &BaseButton::onMouseup});
    if (pressEnable_ && repeatTimes_)
        startRepeating();
}

void BaseButton::onMouseup(MouseEvent& release) {
    service<rt::Stage>().removeEventListener(MouseEvent::MOUSE_UP, {this, &BaseButton::onMouseup});
    repetition_.cancel();
    if (!enable_)
        return;
    if (displacement_ && offsetCount_ > -1)
        displace(-1);
    setFrame(release.target() == this ? Over : Normal);
}

void BaseButton::onMouseClick(MouseEvent& click) {
    singleton<ShowTipManager>().hideTip(this);
    // The time is stored for swallowed clicks too. With a limit of 200, after an accepted click at
    // 1000, those at 1150 and 1300 are both swallowed, as each comes 150 after the one before.
    const bool isTooSoon = delayClick_ && now() - std::exchange(previousClickTime_, now()) < delayClickTime_;
    if (isTooSoon || !enable_)
        click.stopImmediatePropagation();
}

void BaseButton::displace(int steps) {
    offsetCount_ += steps;
    const double offset = static_cast<double>(singleton<ComponentSetting>().DISPLACEMENT_OFFSET) * steps;
    setPosition(x() + offset, y() + offset);
}

void BaseButton::startRepeating() {
    repetition_.cancel();
    // One handle holds first the delay and then the clock, so a single cancel stops whichever is
    // running.
    repetition_ = after(repeatTimes_->start, [this, step = repeatTimes_->step] {
        repetition_ = every(step, [this] { dispatch(rt::Event::CHANGE); });
    });
    // Last, so that a listener which disposes of the button finds the clock and stops it.
    dispatch(rt::Event::CHANGE);
}

} // namespace framework
