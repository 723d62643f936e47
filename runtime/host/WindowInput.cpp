/*
 * Translates the window's Qt events into calls on the routers and the gesture service, which it
 * looks up in the runtime for each event. handle() picks a handler by event type, and positions
 * become physical pixels on the way. Between events it keeps the last mouse point, the unspent
 * part of a wheel turn and the keys that are down.
 */
#include "runtime/host/WindowInput.h"

#include "runtime/core/Runtime.h"
#include "runtime/host/KeyMap.h"
#include "runtime/input/Gestures.h"
#include "runtime/input/KeyRouter.h"
#include "runtime/input/PointerRouter.h"

#include <QLineF>
#include <QWindow>
#include <QtEvents>

namespace rt {

namespace {
constexpr int linesPerNotch = 3;
constexpr double zoomPerNotch = 1.1;
} // namespace

bool WindowInput::handle(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        onButton(static_cast<QMouseEvent&>(event), event.type() == QEvent::MouseButtonPress);
        return true;
    case QEvent::MouseMove:
        onMove(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::Leave:
        runtime_.service<PointerRouter>().leave();
        return true;
    case QEvent::Wheel:
        onWheel(static_cast<QWheelEvent&>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        onTouch(static_cast<QTouchEvent&>(event));
        return true;
    case QEvent::KeyPress:
        onKeyDown(static_cast<QKeyEvent&>(event));
        return true;
    case QEvent::KeyRelease:
        onKeyUp(static_cast<QKeyEvent&>(event));
        return true;
    case QEvent::InputMethod:
        // An event that only changes the composition has no commit string; it is consumed without
        // typing anything.
        if (const QString text = static_cast<QInputMethodEvent&>(event).commitString(); !text.isEmpty())
            runtime_.service<KeyRouter>().type(text);
        return true;
    // A key let go after this is reported elsewhere, so the held ones are released now. False
    // still leaves the event to the window.
    case QEvent::FocusOut:
        releaseAllKeys();
        return false;
    default:
        return false;
    }
}

void WindowInput::onButton(const QMouseEvent& event, bool isDown) {
    PointerRouter& pointer = runtime_.service<PointerRouter>();
    KeyRouter& keyboard = runtime_.service<KeyRouter>();
    // Recorded for any button, so that a middle-button drag measures its first step from where it
    // was pressed.
    lastMousePoint_ = inPixels(event.position());
    if (event.button() == Qt::LeftButton && isDown)
        pointer.press(lastMousePoint_, modifiersOf(event.modifiers()));
    else if (event.button() == Qt::LeftButton)
        pointer.release(lastMousePoint_, modifiersOf(event.modifiers()));
    else if (event.button() == Qt::BackButton && isDown)
        keyboard.press({keys::BACK});
    else if (event.button() == Qt::BackButton)
        keyboard.release({keys::BACK});
}

void WindowInput::onMove(const QMouseEvent& event) {
    const QPointF point = inPixels(event.position());
    // The exchange stores the new point and yields the old one: going from (10, 10) to (14, 7)
    // gives an offset of (4, -3).
    const QPointF offset = point - std::exchange(lastMousePoint_, point);
    if (event.buttons().testFlag(Qt::MiddleButton))
        runtime_.service<Gestures>().pan(point, offset);
    else
        runtime_.service<PointerRouter>().move(point, modifiersOf(event.modifiers()));
}

void WindowInput::onWheel(const QWheelEvent& event) {
    const QPointF point = inPixels(event.position());
    const Modifiers modifiers = modifiersOf(event.modifiers());
    // An angle delta of 120 is one notch: three lines, or a zoom by 1.1. Two notches zoom by 1.21
    // and minus one by 1 / 1.1, so turning back undoes the zoom.
    const double notches = double(event.angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep);
    if (modifiers.ctrl) {
        runtime_.service<Gestures>().zoom(point, std::pow(zoomPerNotch, notches));
        return;
    }
    wheelLines_ += notches * linesPerNotch;
    // The cast cuts towards zero and the rest is carried over with its sign. A delta of 30 makes
    // 0.75 lines and sends nothing; a second one makes 1.5, sends 1 and keeps 0.5.
    if (const int lines = static_cast<int>(wheelLines_)) {
        wheelLines_ -= lines;
        runtime_.service<PointerRouter>().turnWheel(point, lines, modifiers);
    }
}

void WindowInput::onTouch(const QTouchEvent& event) {
    PointerRouter& pointer = runtime_.service<PointerRouter>();
    // A second finger makes the touch a gesture, so the press that the first one began is
    // cancelled, not released.
    if (event.type() == QEvent::TouchCancel || event.pointCount() != 1) {
        pointer.cancelPress();
        if (event.pointCount() == 2)
            onTwoFingers(event);
        return;
    }
    const QEventPoint& finger = event.points().front();
    if (finger.state() == QEventPoint::Pressed)
        pointer.press(inPixels(finger.position()));
    else if (finger.state() == QEventPoint::Released)
        pointer.release(inPixels(finger.position()));
    else
        pointer.move(inPixels(finger.position()));
}

void WindowInput::onTwoFingers(const QTouchEvent& event) {
    if (event.isBeginEvent() || event.isEndEvent())
        return;
    const auto& fingers = event.points();
    const QLineF before(inPixels(fingers[0].lastPosition()), inPixels(fingers[1].lastPosition()));
    const QLineF now(inPixels(fingers[0].position()), inPixels(fingers[1].position()));
    Gestures& gestures = runtime_.service<Gestures>();
    // A step is a pinch or a pan, whichever the fingers did more of.
    const QPointF shift = now.center() - before.center();
    // Fingers that go from 100 to 120 apart while their centre shifts by (5, 3) zoom by 1.2, since
    // 20 exceeds 8; a shift of (20, 10) would make it a pan. The length check keeps the factor
    // from dividing by zero.
    if (before.length() > 0 && std::abs(now.length() - before.length()) > shift.manhattanLength())
        gestures.zoom(now.center(), now.length() / before.length());
    else
        gestures.pan(now.center(), shift);
}

void WindowInput::onKeyDown(const QKeyEvent& event) {
    const Key key = keyOf(event);
    // Each of these closes one thing, which a held key must not repeat.
    if (event.isAutoRepeat() && (key.keyCode == keys::BACK || key.keyCode == keys::MENU))
        return;
    // A repeat overwrites its own entry and still sends a press, so a held key gives many presses
    // but one release.
    heldKeys_.insert(event.nativeScanCode(), key);
    runtime_.service<KeyRouter>().press(key, textOf(event));
}

void WindowInput::onKeyUp(const QKeyEvent& event) {
    // A key that is not in the table, such as one already released when the focus was lost, sends
    // no second release.
    if (!event.isAutoRepeat() && heldKeys_.contains(event.nativeScanCode()))
        runtime_.service<KeyRouter>().release(heldKeys_.take(event.nativeScanCode()));
}

void WindowInput::releaseAllKeys() {
    // The table is emptied before the first release goes out, so whatever a listener sets off
    // cannot disturb the loop.
    for (const Key& key : std::exchange(heldKeys_, {}))
        runtime_.service<KeyRouter>().release(key);
}

QPointF WindowInput::inPixels(QPointF point) const {
    return point * window_.devicePixelRatio();
}

} // namespace rt
