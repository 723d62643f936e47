#include "runtime/input/PointerEvent.h"

namespace rt {

QPointF PointerEvent::stagePoint() const {
    return stage_.value_or(local_);
}

} // namespace rt
