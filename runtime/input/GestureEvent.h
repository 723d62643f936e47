#pragma once

#include "runtime/input/PointerEvent.h"

namespace rt {

/// What two fingers did since the previous event.
struct GestureChange {
    double scaleX = 1;
    double scaleY = 1;
    QPointF offset;
};

/// A step of a two-finger gesture; its point lies between the fingers.
class GestureEvent final : public PointerEvent {
public:
    static constexpr const char* GESTURE_PAN = "gesturePan";
    static constexpr const char* GESTURE_ZOOM = "gestureZoom";

    explicit GestureEvent(QString type, QPointF local = {}, GestureChange change = {})
        : PointerEvent(std::move(type), local, {.bubbles = true}), change_(change) {}

    double scaleX() const { return change_.scaleX; }
    double scaleY() const { return change_.scaleY; }
    double offsetX() const { return change_.offset.x(); }
    double offsetY() const { return change_.offset.y(); }

private:
    GestureChange change_;
};

} // namespace rt
