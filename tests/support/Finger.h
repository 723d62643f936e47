#pragma once

#include "runtime/display/DisplayObject.h"
#include "tests/support/Rig.h"

namespace test {

/// The middle of an object's box, in the stage's coordinates.
QPointF centreOf(const rt::Ref<rt::DisplayObject>& object);

/// Real touches, which go through the window's mapping and the hit test as the host's do. Points are in the
/// stage's coordinates. Only `drag` lets time pass.
class Finger {
public:
    explicit Finger(Rig& rig) : rig_(rig) {}

    void tap(QPointF point);
    /// At the object's centre, whatever lies on top there.
    void tap(const rt::Ref<rt::DisplayObject>& object) { tap(centreOf(object)); }

    /// Hovers, or drags while the finger is down.
    void moveTo(QPointF point);
    void press(QPointF point);
    /// Lifts the finger where it is.
    void release();
    /// Moves in even steps of about a sixtieth of a second, without pressing or releasing.
    void slideTo(QPointF point, rt::Millis duration = 200);
    /// Presses, slides and releases.
    void drag(QPointF from, QPointF to, rt::Millis duration = 200);

    /// Positive is away from the user.
    void turnWheel(QPointF point, int lines);
    /// One step of a two-finger gesture; the offset is in the window's pixels.
    void pinch(QPointF centre, double factor);
    void pan(QPointF centre, QPointF offset);

private:
    QPointF inWindow(QPointF point);

    Rig& rig_;
    QPointF windowPoint_;
};

} // namespace test
