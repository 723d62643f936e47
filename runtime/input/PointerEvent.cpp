/*
 * Gives the pinned stage point if there is one, else converts the local point through the target.
 */
#include "runtime/input/PointerEvent.h"

#include "runtime/display/DisplayObject.h"

namespace rt {

QPointF PointerEvent::stagePoint() const {
    if (stage_)
        return *stage_;
    const auto object = targetAs<DisplayObject>();
    return object ? object->localToGlobal(local_) : local_;
}

} // namespace rt
