// The part of DisplayObject that measures: matrices, bounds, sizes and hits.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Stage.h"

#include <QtMath>

namespace rt {

namespace {

/// Sizes get cut to whole numbers, so one that was set to 100 must not read as 99.99999999999999.
double withoutNoise(double length) {
    // The length is snapped only when it lies within 1e-9 of a multiple of 1/1048576, so that
    // 99.99999999999999 reads as 100 while 33.3, which is farther from the grid, stays as it is.
    constexpr double steps = 1 << 20;
    constexpr double tolerance = 1e-9;
    const double rounded = std::round(length * steps) / steps;
    return std::abs(rounded - length) < tolerance ? rounded : length;
}

/// One of an object's own axes: its scale, and the unscaled length along it.
struct Axis {
    double scale;
    double length;
};

/// The scales that give a turned box the wanted extent. `along` is the axis that runs in the extent's
/// direction when the box is not turned; the axis that contributes more is the one that changes.
std::pair<double, double> scalesForExtent(double extent, Axis along, Axis across, double degrees) {
    // Both lengths are projected onto the direction of the extent. For a 60 by 20 box turned by 90
    // degrees, the width comes from the 20 alone, so a wanted width of 40 sets the vertical scale
    // to 2 and leaves the horizontal one.
    along.length *= std::abs(std::cos(qDegreesToRadians(degrees)));
    across.length *= std::abs(std::sin(qDegreesToRadians(degrees)));
    // The remainder lies between -90 and 90, so a box turned by 200 degrees (remainder 20) counts
    // as upright too.
    const bool upright = std::abs(std::remainder(degrees, 180)) <= 45;
    Axis& changed = upright ? along : across;
    const Axis& kept = upright ? across : along;
    // An axis without length cannot produce an extent; its scale is kept, which also avoids a
    // division by zero.
    if (changed.length > 0) {
        // If the kept axis alone already exceeds the extent, the changed scale falls to 0. The
        // sign is carried over, so a mirrored object stays mirrored.
        const double rest = std::max(extent - std::abs(kept.scale) * kept.length, 0.0);
        changed.scale = std::copysign(rest / changed.length, changed.scale);
    }
    return {along.scale, across.scale};
}

} // namespace

QTransform DisplayObject::matrix() const {
    if (rotation_ == 0)
        return {scaleX_, 0, 0, scaleY_, position_.x(), position_.y()};
    // The last call acts first: a point is scaled, then rotated, then moved.
    return QTransform::fromTranslate(position_.x(), position_.y()).rotate(rotation_).scale(scaleX_, scaleY_);
}

QTransform DisplayObject::localToParent() const {
    // The content is shifted so that the corner of the scroll rectangle lands on the object's
    // origin: with a corner at (10, 5), the local point (10, 5) is drawn at the object's position.
    return scrollRect_ ? matrix().translate(-scrollRect_->x(), -scrollRect_->y()) : matrix();
}

QTransform DisplayObject::concatenatedMatrix() const {
    return transformTo(nullptr);
}

QTransform DisplayObject::maskToLocal() const {
    // Requires a mask. One without a parent is measured as if it shared this object's parent.
    return mask_->parent_ ? mask_->transformTo(this) : mask_->localToParent() * localToParent().inverted();
}

// It goes no higher than the common ancestor, so that what lies above cannot blur the result.
QTransform DisplayObject::transformTo(const DisplayObject* space) const {
    // True when the candidate is `space` or one of its ancestors. An empty `space` has none, so
    // the climb then runs past the root and gives global coordinates.
    const auto holdsSpace = [space](const DisplayObject* candidate) {
        const DisplayObject* node = space;
        while (node && node != candidate)
            node = node->parent_;
        return node != nullptr;
    };
    QTransform up;
    const DisplayObject* common = this;
    for (; common && !holdsSpace(common); common = common->parent_)
        up *= common->localToParent();
    QTransform down;
    for (const DisplayObject* node = space; node != common; node = node->parent_)
        down *= node->localToParent();
    // The left factor acts first: up to the common ancestor, then down into `space`.
    return up * down.inverted();
}

QPointF DisplayObject::localToGlobal(QPointF point) const {
    return concatenatedMatrix().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const {
    return concatenatedMatrix().inverted().map(point);
}

std::optional<QRectF> DisplayObject::boundsUnder(const QTransform& transform, Strokes strokes) const {
    // The scroll rectangle alone decides the bounds; content and children do not count.
    if (scrollRect_)
        return transform.mapRect(*scrollRect_);
    std::optional<QRectF> bounds;
    const QRectF own = strokes == Strokes::Included ? contentBounds() : contentBoundsWithoutStrokes();
    // An object without content of its own must not stretch the bounds to its origin.
    if (!own.isNull())
        bounds = transform.mapRect(own);
    for (const auto& child : childSpan()) {
        if (const auto part = child->boundsUnder(child->localToParent() * transform, strokes))
            bounds = bounds ? bounds->united(*part) : *part;
    }
    return bounds;
}

QRectF DisplayObject::getBounds(const Ref<DisplayObject>& space) const {
    const QTransform transform = transformTo(space ? space.get() : this);
    // Where nothing has bounds, the result is an empty rectangle at this object's origin, seen
    // from `space`.
    return boundsUnder(transform, Strokes::Included).value_or(transform.mapRect(QRectF()));
}

QRectF DisplayObject::getRect(const Ref<DisplayObject>& space) const {
    const QTransform transform = transformTo(space ? space.get() : this);
    return boundsUnder(transform, Strokes::Excluded).value_or(transform.mapRect(QRectF()));
}

double DisplayObject::width() const {
    return withoutNoise(boundsUnder(localToParent(), Strokes::Included).value_or(QRectF()).width());
}

double DisplayObject::height() const {
    return withoutNoise(boundsUnder(localToParent(), Strokes::Included).value_or(QRectF()).height());
}

void DisplayObject::setWidth(double width) {
    const QRectF own = getBounds();
    const auto [x, y] = scalesForExtent(width, {scaleX_, own.width()}, {scaleY_, own.height()}, rotation_);
    place(scaleX_, x);
    place(scaleY_, y);
}

void DisplayObject::setHeight(double height) {
    const QRectF own = getBounds();
    // Here the vertical axis runs along the extent, so the pair comes back with the vertical scale
    // first.
    const auto [y, x] = scalesForExtent(height, {scaleY_, own.height()}, {scaleX_, own.width()}, rotation_);
    place(scaleX_, x);
    place(scaleY_, y);
}

bool DisplayObject::hitsContent(QPointF point) const {
    return covers(contentBounds(), point);
}

bool DisplayObject::hitTestObject(const Ref<DisplayObject>& other) const {
    // The boxes are compared in global coordinates, not the shapes; boxes that merely share an
    // edge do not intersect.
    const auto mine = boundsUnder(concatenatedMatrix(), Strokes::Included);
    const auto theirs = other->boundsUnder(other->concatenatedMatrix(), Strokes::Included);
    return mine && theirs && mine->intersects(*theirs);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    // An object scaled to 0 has no inverse matrix, and Qt would hand back the identity, so it is
    // ruled out before the point is converted.
    if (shapeFlag)
        return concatenatedMatrix().isInvertible() && hitsShape(*this, globalToLocal({x, y}));
    const auto bounds = boundsUnder(concatenatedMatrix(), Strokes::Included);
    return bounds && covers(*bounds, {x, y});
}

double DisplayObject::mouseX() const {
    return globalToLocal(service<Stage>().pointerPosition()).x();
}

double DisplayObject::mouseY() const {
    return globalToLocal(service<Stage>().pointerPosition()).y();
}

} // namespace rt
