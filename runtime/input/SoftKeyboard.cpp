/*
 * Lends the keyboard to one owner at a time and tells fields when they gain or lose it. Stage
 * fields enter through requestFor, where the focus and a cancellable event decide; native fields
 * skip both. The two paths meet in raise, which takes the keyboard from a former owner first.
 */
#include "runtime/input/SoftKeyboard.h"

#include "runtime/device/Device.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/input/NativeTextLayer.h"
#include "runtime/input/SoftKeyboardEvent.h"

namespace rt {

QRectF SoftKeyboard::rectangle() const {
    return deviceOf(*this).textInput().keyboardRectangle();
}

bool SoftKeyboard::requestFor(TextField& field) {
    // Listeners may drop the last other reference to the field, which is still used after they
    // return.
    const Ref<TextField> keepAlive = &field;
    const auto hasFocus = [&] { return service<Stage>().focus() == &field; };
    if (owner_ == &field)
        return true;
    if (!hasFocus() || !field.dispatch<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING))
        return false;
    service<NativeTextLayer>().setFocus(nullptr);
    // Listeners have run meanwhile, and may have moved the focus.
    if (!hasFocus())
        return false;
    for (const char* type : {FocusEvent::FOCUS_OUT, Event::REMOVED_FROM_STAGE})
        field.addEventListener(type, {this, &SoftKeyboard::onFieldLeft});
    return raise(field, {.password = field.displayAsPassword(), .multiline = field.multiline()}, false);
}

bool SoftKeyboard::raiseForNative(EventDispatcher& field, const KeyboardHints& hints) {
    return raise(field, hints, true);
}

void SoftKeyboard::lowerFor(EventDispatcher& field) {
    if (owner_ != &field)
        return;
    // Cleared before the event, so a listener that causes another call for this field finds
    // nothing left to lower.
    owner_ = nullptr;
    deviceOf(*this).textInput().hideKeyboard();
    field.dispatch<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
}

bool SoftKeyboard::raise(EventDispatcher& field, const KeyboardHints& hints, bool isNative) {
    if (owner_ && owner_ != &field)
        lowerFor(*owner_.lock());
    if (!deviceOf(*this).textInput().showKeyboard(hints, isNative))
        return false;
    // Showing the keyboard again for the same owner applies the hints but sends no second event.
    if (std::exchange(owner_, &field) != &field)
        field.dispatch<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    return true;
}

void SoftKeyboard::onFieldLeft(Event& event) {
    lowerFor(*event.currentTarget());
}

void SoftKeyboard::forgetClosedDomains() {
    if (owner_ && owner_->isSilenced())
        lowerFor(*owner_.lock());
}

} // namespace rt
