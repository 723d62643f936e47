#pragma once

#include "framework/ui/core/ITipedDisplay.h"
#include "framework/ui/vo/DirectionPos.h"

namespace framework {

/// The corner of a tip of that size on one side of its target, measured from the target's start point.
QPointF tipPosition(QSizeF tip, ITipedDisplay& target, int direction);

/// The first of the target's directions in which the tip fits the stage or, failing that, the one that needs
/// the smallest shift. `origin` is the target's start point in the tips' container.
rt::Ref<DirectionPos> getTipPriorityDirction(QSizeF tip, ITipedDisplay& target, QPointF origin);

} // namespace framework
