/*
 * Turns points on the stage into window pixels and hands them to the runtime's pointer router and
 * gestures. `press` and `moveTo` remember the last window point, which `release` and `slideTo`
 * start from; the wheel, pinch and pan leave it alone.
 */
#include "tests/support/Finger.h"

#include "runtime/display/Stage.h"
#include "runtime/input/Gestures.h"
#include "runtime/input/PointerRouter.h"

namespace test {

namespace {
constexpr rt::Millis stepTime = 16;
}

QPointF centreOf(const rt::Ref<rt::DisplayObject>& object) {
    return object->localToGlobal(object->getBounds().center());
}

void Finger::tap(QPointF point) {
    press(point);
    release();
}

void Finger::moveTo(QPointF point) {
    windowPoint_ = inWindow(point);
    rig_.service<rt::PointerRouter>().move(windowPoint_);
}

void Finger::press(QPointF point) {
    windowPoint_ = inWindow(point);
    rig_.service<rt::PointerRouter>().press(windowPoint_);
}

void Finger::release() {
    rig_.service<rt::PointerRouter>().release(windowPoint_);
}

void Finger::slideTo(QPointF point, rt::Millis duration) {
    // The remembered point is in window pixels, so it is mapped back to the stage, where the steps
    // are measured.
    const QPointF start = rig_.service<rt::Stage>().windowToStage().map(windowPoint_);
    // At least one step, so that even a duration of 0 reaches the target.
    const rt::Millis steps = std::max<rt::Millis>(1, duration / stepTime);
    for (rt::Millis step = 1; step <= steps; ++step) {
        // Each wait is the difference between two moments counted from the start, so rounding
        // never adds up. In whole milliseconds, 100 gives six steps of 16, 17, 17, 16, 17 and 17.
        // Time passes before each move, so the last one falls at the very end.
        rig_.advance(duration * step / steps - duration * (step - 1) / steps);
        moveTo(start + (point - start) * step / steps);
    }
}

void Finger::drag(QPointF from, QPointF to, rt::Millis duration) {
    press(from);
    slideTo(to, duration);
    release();
}

void Finger::turnWheel(QPointF point, int lines) {
    rig_.service<rt::PointerRouter>().turnWheel(inWindow(point), lines);
}

void Finger::pinch(QPointF centre, double factor) {
    rig_.service<rt::Gestures>().zoom(inWindow(centre), factor);
}

void Finger::pan(QPointF centre, QPointF offset) {
    rig_.service<rt::Gestures>().pan(inWindow(centre), offset);
}

QPointF Finger::inWindow(QPointF point) {
    return rig_.service<rt::Stage>().stageToWindow().map(point);
}

} // namespace test
