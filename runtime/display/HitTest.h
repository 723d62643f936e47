#pragma once

#include "runtime/display/DisplayObjectContainer.h"

/// The searches for what lies under a point. Each takes the point in its object's own coordinates, and
/// honours masks, scroll rectangles and the visibility of descendants.
namespace rt {

/// The left and top edges belong to the area, the other two to its neighbours.
bool covers(const QRectF& area, QPointF point);

/// Whether the object or one of its descendants draws there.
bool hitsShape(const DisplayObject& object, QPointF point);

/// Appends the descendants that draw there themselves, back to front.
void collectObjectsUnder(const DisplayObjectContainer& container, QPointF point,
                         std::vector<Ref<DisplayObject>>& found);

/// Who takes the mouse there; null when nobody does.
InteractiveObject* findMouseTarget(DisplayObjectContainer& container, QPointF point);

} // namespace rt
