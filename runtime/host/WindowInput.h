#pragma once

#include "runtime/input/KeyboardEvent.h"

#include <QHash>
#include <QPointF>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QWindow;

namespace rt {

/// Hands the window's input to the routers. For a mouse, Ctrl with the wheel is a pinch, a drag with the
/// middle button is a two-finger pan, and the side button is Back.
class WindowInput {
public:
    WindowInput(Runtime& runtime, const QWindow& window) : runtime_(runtime), window_(window) {}

    /// False for an event that is no input.
    bool handle(QEvent& event);

private:
    void onButton(const QMouseEvent& event, bool isDown);
    void onMove(const QMouseEvent& event);
    void onWheel(const QWheelEvent& event);
    void onTouch(const QTouchEvent& event);
    void onTwoFingers(const QTouchEvent& event);
    void onKeyDown(const QKeyEvent& event);
    void onKeyUp(const QKeyEvent& event);
    void releaseAllKeys();
    QPointF inPixels(QPointF point) const;

    Runtime& runtime_;
    const QWindow& window_;
    /// By the physical key, so that each comes up as what it went down as, whatever the modifiers are by
    /// then.
    QHash<quint32, Key> heldKeys_;
    QPointF lastMousePoint_;
    /// Touchpads turn the wheel by less than a line at a time.
    double wheelLines_ = 0;
};

} // namespace rt
