/*
 * Answers point queries over the display tree by walking down it and converting the point into
 * each child's coordinates on the way. Children that are hidden or serve as masks drop out in
 * enter, and isClippedAway then applies scroll rectangles and masks. hitsShape and
 * collectObjectsUnder look at drawing alone, while findMouseTarget also weighs the mouse settings
 * and goes front to back, because the first target found ends the search.
 */
#include "runtime/display/HitTest.h"

#include <algorithm>

namespace rt {

namespace {

// A transform that squashes an object flat, such as a scale of 0, has no inverse. The empty result
// then makes callers treat the point as a miss.
std::optional<QPointF> mapBack(const QTransform& transform, QPointF point) {
    bool invertible = false;
    const QTransform inverse = transform.inverted(&invertible);
    return invertible ? std::optional(inverse.map(point)) : std::nullopt;
}

/// The parent's point in the child's coordinates; empty for a child that is not shown.
std::optional<QPointF> enter(const DisplayObject& child, QPointF point) {
    return child.visible() && !child.isMask() ? mapBack(child.localToParent(), point) : std::nullopt;
}

/// Masks inside a mask don't count, here as in drawing.
bool hitsStencil(const DisplayObject& object, QPointF point) {
    return object.hitsContent(point) || std::ranges::any_of(object.childSpan(), [&](const auto& child) {
               const auto inner = enter(*child, point);
               return inner && hitsStencil(*child, *inner);
           });
}

// The point is in the object's own coordinates, as the scroll rectangle is. A mask whose transform
// cannot be inverted hides the whole object.
bool isClippedAway(const DisplayObject& object, QPointF point) {
    if (object.scrollRect() && !covers(*object.scrollRect(), point))
        return true;
    if (!object.mask())
        return false;
    const auto inMask = mapBack(object.maskToLocal(), point);
    return !inMask || !hitsStencil(*object.mask(), *inMask);
}

bool hitsMouseShape(const InteractiveObject& owner, const DisplayObject& shape, QPointF point) {
    // A shape with a parent may lie elsewhere in the tree, so the point goes through global
    // coordinates. One without a parent is placed as if it were a child of the owner.
    const auto inShape = shape.parent() ? mapBack(shape.concatenatedMatrix(), owner.localToGlobal(point))
                                        : mapBack(shape.localToParent(), point);
    return inShape && hitsShape(shape, *inShape);
}

struct MouseHit {
    /// Something is drawn there. Without a target it counts for an ancestor, if nothing behind it does.
    bool touched = false;
    InteractiveObject* target = nullptr;
};

MouseHit mouseHit(InteractiveObject& object, QPointF point);

/// A picture in a container that takes the mouse hides what is behind it. A child that has only been told to
/// ignore the mouse does not.
MouseHit mouseHitAmongChildren(DisplayObjectContainer& container, QPointF point) {
    // With a mouse shape, that shape alone decides whether the container is hit, so a picture must
    // not make the container the target here.
    const bool picturesBlock = container.mouseEnabled() && !container.mouseShape();
    bool touched = false;
    const auto children = container.childSpan();
    // Children are stored back to front, so the reverse order meets the frontmost first.
    for (auto at = children.rbegin(); at != children.rend(); ++at) {
        const auto& child = *at;
        const auto inner = enter(*child, point);
        if (!inner)
            continue;
        if (auto* interactive = dynamic_cast<InteractiveObject*>(child.get())) {
            const MouseHit hit = mouseHit(*interactive, *inner);
            if (hit.target)
                return hit;
            // The search goes on, so an object behind this child can still become the target.
            touched |= hit.touched;
        } else if (hitsShape(*child, *inner)) {
            if (picturesBlock)
                return {true, &container};
            touched = true;
        }
    }
    return {touched};
}

MouseHit mouseHit(InteractiveObject& object, QPointF point) {
    if (isClippedAway(object, point))
        return {};
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    const bool asksChildren = container && container->mouseChildren();
    MouseHit hit = asksChildren ? mouseHitAmongChildren(*container, point) : MouseHit{};
    if (hit.target)
        return hit;
    // A mouse shape overrides whatever the children touched. Otherwise, once the children have
    // been asked, only the object's own content is left to test; if they were not asked, the whole
    // subtree counts as one shape.
    if (const auto shape = object.mouseShape())
        hit.touched = hitsMouseShape(object, *shape, point);
    else if (!hit.touched)
        hit.touched = asksChildren ? object.hitsContent(point) : hitsShape(object, point);
    // With the mouse disabled, touched still goes up without a target, so that an enabled ancestor
    // can take the hit.
    if (hit.touched && object.mouseEnabled())
        hit.target = &object;
    return hit;
}

} // namespace

bool covers(const QRectF& area, QPointF point) {
    // In an area from 0 to 10, x = 0 is inside and x = 10 is not, so two adjoining areas never
    // both claim a point.
    return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() &&
           point.y() < area.bottom();
}

bool hitsShape(const DisplayObject& object, QPointF point) {
    if (isClippedAway(object, point))
        return false;
    return object.hitsContent(point) || std::ranges::any_of(object.childSpan(), [&](const auto& child) {
               const auto inner = enter(*child, point);
               return inner && hitsShape(*child, *inner);
           });
}

void collectObjectsUnder(const DisplayObjectContainer& container, QPointF point,
                         std::vector<Ref<DisplayObject>>& found) {
    for (const auto& child : container.childSpan()) {
        const auto inner = enter(*child, point);
        if (!inner || isClippedAway(*child, *inner))
            continue;
        const auto* nested = dynamic_cast<const DisplayObjectContainer*>(child.get());
        // A container is judged by its own content, since its children get entries of their own
        // below. Any other object counts as a whole, children included.
        if (nested ? nested->hitsContent(*inner) : hitsShape(*child, *inner))
            found.push_back(child);
        if (nested)
            collectObjectsUnder(*nested, *inner, found);
    }
}

InteractiveObject* findMouseTarget(DisplayObjectContainer& container, QPointF point) {
    return mouseHit(container, point).target;
}

} // namespace rt
