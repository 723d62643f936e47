#pragma once

#include "runtime/display/InteractiveObject.h"

namespace rt {

/// The focus has come to the target or left it. It bubbles.
class FocusEvent final : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(QString type, Ref<InteractiveObject> related = {})
        : Event(std::move(type), {.bubbles = true}), related_(std::move(related)) {}

    /// The object at the other end of the change, if any.
    const Ref<InteractiveObject>& relatedObject() const { return related_; }

private:
    Ref<InteractiveObject> related_;
};

} // namespace rt
