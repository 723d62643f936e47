/*
 * Turns the host's zooms and pans into events for the object under their centre, and drops them
 * while gestures are disabled.
 */
#include "runtime/input/Gestures.h"

#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

namespace rt {

bool Gestures::isSupported() const {
    return deviceOf(*this).pointer().supportsGestures();
}

void Gestures::zoom(QPointF centre, double factor) {
    send(GestureEvent::GESTURE_ZOOM, centre, {.scaleX = factor, .scaleY = factor});
}

void Gestures::pan(QPointF centre, QPointF offset) {
    send(GestureEvent::GESTURE_PAN, centre, {.offset = offset});
}

void Gestures::send(const QString& type, QPointF centre, GestureChange change) {
    if (!isEnabled_)
        return;
    Stage& stage = service<Stage>();
    // The hit test needs stage coordinates; the event then carries the point in the target's own
    // as well.
    const QPointF point = stage.windowToStage().map(centre);
    const Ref<InteractiveObject> target = stage.mouseTargetAt(point);
    const auto event = make<GestureEvent>(type, target->globalToLocal(point), change);
    event->pinToStage(point);
    target->dispatchInput(event);
}

} // namespace rt
