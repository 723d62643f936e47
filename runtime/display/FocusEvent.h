#pragma once

#include "runtime/core/Event.h"

namespace rt {

/// The focus has come to the target or left it. It bubbles.
class FocusEvent final : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(QString type) : Event(std::move(type), {.bubbles = true}) {}
};

} // namespace rt
