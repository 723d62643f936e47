#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// The one object that follows the pointer, as a service; see `Sprite::startDrag`.
class Drag final : public Object {
public:
    void start(DisplayObject& object);
    void stop() { object_ = nullptr; }
    /// For the router: the pointer has moved.
    void follow();

private:
    QPointF pointerBeside(const DisplayObject& object) const;

    Weak<DisplayObject> object_;
    QPointF offset_;
};

} // namespace rt
