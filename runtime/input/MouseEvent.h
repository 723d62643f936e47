#pragma once

#include "runtime/input/Modifiers.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

class InteractiveObject;

struct MouseState {
    /// In the target's own coordinates.
    QPointF local;
    bool buttonDown = false;
    /// Lines that the wheel turned; positive is away from the user.
    int delta = 0;
    /// Where the pointer came from, or went to.
    Weak<InteractiveObject> relatedObject;
    Modifiers modifiers;
};

/// The mouse, or a finger, did something: `target->dispatch<MouseEvent>(MouseEvent::CLICK)`.
class MouseEvent : public PointerEvent {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* ROLL_OVER = "rollOver";

    explicit MouseEvent(QString type, MouseState state = {}, EventFlags flags = {.bubbles = true})
        : PointerEvent(std::move(type), state.local, flags), state_(std::move(state)) {}

    bool buttonDown() const { return state_.buttonDown; }
    int delta() const { return state_.delta; }
    InteractiveObject* relatedObject() const { return state_.relatedObject.get(); }
    Modifiers modifiers() const { return state_.modifiers; }

private:
    MouseState state_;
};

} // namespace rt
