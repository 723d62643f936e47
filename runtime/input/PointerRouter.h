#pragma once

#include "runtime/input/HoverTracker.h"
#include "runtime/input/MouseEvent.h"

namespace rt {

class NativeTextField;

/// The service that turns what the mouse or one finger does in the window into MouseEvents, and moves the
/// focus. Points are in the window's pixels.
class PointerRouter final : public Object {
public:
    void move(QPointF point, Modifiers modifiers = {});
    void press(QPointF point, Modifiers modifiers = {});
    void release(QPointF point, Modifiers modifiers = {});
    void turnWheel(QPointF point, int lines, Modifiers modifiers = {});
    /// The pointer has left the window.
    void leave();
    /// Ends a press without a click, as when a second finger comes down.
    void cancelPress();
    /// True while the mouse-up of such a press is being sent, for listeners that make taps of their own.
    bool isCancelling() const { return isCancelling_; }

private:
    struct Click {
        Weak<InteractiveObject> target;
        QPointF point;
        Millis time = 0;
    };

    Ref<InteractiveObject> track(QPointF point, Modifiers modifiers);
    void hoverOver(const Ref<InteractiveObject>& target);
    void takeFocus(const Ref<InteractiveObject>& target);
    void extendSelection();
    void click(const Ref<InteractiveObject>& target);
    void send(const Ref<InteractiveObject>& target, const QString& type, MouseState state = {},
              EventFlags flags = {.bubbles = true});

    HoverTracker hover_;
    QPointF windowPoint_;
    Modifiers modifiers_;
    bool isDown_ = false;
    bool isCancelling_ = false;
    Weak<InteractiveObject> pressed_;
    Weak<NativeTextField> pressedNative_;
    Click lastClick_;
};

} // namespace rt
