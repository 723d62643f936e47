/*
 * Keeps one object at a constant distance from the pointer, measured in its parent's coordinates.
 * There is a single slot, so starting a drag replaces the previous one.
 */
#include "runtime/input/Drag.h"

#include "runtime/core/Domain.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace rt {

void Sprite::startDrag() {
    service<Drag>().start(*this);
}

void Sprite::stopDrag() {
    service<Drag>().stop();
}

void Drag::start(DisplayObject& object) {
    object_ = &object;
    // An x of 100 with the pointer at 90 keeps 10.
    offset_ = object.position() - pointerBeside(object);
}

void Drag::follow() {
    const Ref<DisplayObject> object = object_.lock();
    // Skips this move without ending the drag.
    if (!object || object->isSilenced() || !object->stage())
        return;
    // A subclass may do anything in its setters.
    object->domain().guard([&] { object->setPosition(pointerBeside(*object) + offset_); });
}

QPointF Drag::pointerBeside(const DisplayObject& object) const {
    const QPointF pointer = service<Stage>().pointerPosition();
    const auto parent = object.parent();
    return parent ? parent->globalToLocal(pointer) : pointer;
}

} // namespace rt
