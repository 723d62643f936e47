#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/device/InputDevices.h"

namespace rt {

class TextField;

/// The soft keyboard, as a service. It is up for one field at a time, which gets the SoftKeyboardEvents.
class SoftKeyboard final : public Object {
public:
    /// What the keyboard covers, in the window's pixels; empty for a hidden or physical one.
    QRectF rectangle() const;

    /// Raises the keyboard for an input field that holds the focus, unless a listener cancels that; it goes
    /// down when the field loses the focus. A press on such a field asks by itself.
    bool requestFor(TextField& field);

    /// For native fields, whose keyboard nobody can cancel.
    bool raiseForNative(EventDispatcher& field, const KeyboardHints& hints);
    /// Does nothing unless the keyboard is up for that field.
    void lowerFor(EventDispatcher& field);

private:
    bool raise(EventDispatcher& field, const KeyboardHints& hints, bool isNative);
    void onFieldLeft(Event& event);
    void forgetClosedDomains() override;

    Weak<EventDispatcher> owner_;
};

} // namespace rt
