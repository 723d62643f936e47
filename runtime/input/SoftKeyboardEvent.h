#pragma once

#include "runtime/core/Event.h"

namespace rt {

/// The soft keyboard comes or goes. The target is the field that it is for.
class SoftKeyboardEvent final : public Event {
public:
    /// Before the keyboard is raised for one of the runtime's own fields; cancel it to keep the keyboard
    /// down.
    static constexpr const char* SOFT_KEYBOARD_ACTIVATING = "softKeyboardActivating";
    static constexpr const char* SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr const char* SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    explicit SoftKeyboardEvent(const QString& type)
        : Event(type, {.bubbles = true, .cancelable = type == SOFT_KEYBOARD_ACTIVATING}) {}
};

} // namespace rt
