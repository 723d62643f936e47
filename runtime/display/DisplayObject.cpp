/*
 * Keeps the placement, appearance and mask of a node in the display tree, and makes them reachable
 * by name. Setters that affect the picture count a revision: `place` and `notePlacementChange` for
 * position, opacity and visibility, `invalidate` for content and effects. Both then go through
 * `tellAncestors`, so a renderer can see from a node's own counters whether anything below it has
 * changed. The upward link `parent_` is a plain pointer, which whoever holds the child must clear
 * in time.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/Filters.h"
#include "runtime/display/FrameClock.h"
#include "runtime/display/Stage.h"

#include <QtMath>

namespace rt {

namespace {

/// An object's `transform` as it is reached by name.
struct Transform final : Object {
    explicit Transform(Ref<DisplayObject> owner) : owner(std::move(owner)) {}
    // The reference to the owner keeps it alive, so it is let go here.
    void sever() override { owner = nullptr; }

    Ref<DisplayObject> owner;
};

const auto transformRegistration =
    defineClass<Transform>(runtimeUnit, "runtime.Transform")
        .property(
            "colorTransform", [](Transform& self) { return self.owner->colorTransform(); },
            [](Transform& self, const ColorTransform& colors) { self.owner->setColorTransform(colors); });

using Self = DisplayObject;

// Many of these setters are virtual, and a call through a member pointer still reaches a
// subclass's override.
const auto registration =
    defineClass<DisplayObject, EventDispatcher>(runtimeUnit, "runtime.DisplayObject")
        .property("name", &Self::name, &Self::setName)
        .property("parent", &Self::parent)
        .property("stage", &Self::stage)
        .property("root", &Self::root)
        .property("loaderInfo", &Self::loaderInfo<EventDispatcher>)
        .property("x", &Self::x, &Self::setX)
        .property("y", &Self::y, &Self::setY)
        .property("scaleX", &Self::scaleX, &Self::setScaleX)
        .property("scaleY", &Self::scaleY, &Self::setScaleY)
        .property("rotation", &Self::rotation, &Self::setRotation)
        .property("width", &Self::width, &Self::setWidth)
        .property("height", &Self::height, &Self::setHeight)
        .property("visible", &Self::visible, &Self::setVisible)
        .property("alpha", &Self::alpha, &Self::setAlpha)
        .property("filters", &Self::filters, &Self::setFilters)
        .property("blendMode", &Self::blendMode, &Self::setBlendMode)
        .property("cacheAsBitmap", &Self::cacheAsBitmap, &Self::setCacheAsBitmap)
        .property("opaqueBackground", &Self::opaqueBackground, &Self::setOpaqueBackground)
        .property("mask", &Self::mask, &Self::setMask)
        .property("scrollRect", &Self::scrollRect, &Self::setScrollRect)
        .property("scale9Grid", &Self::scale9Grid, &Self::setScale9Grid)
        .property("accessibilityProperties", &Self::accessibilityProperties,
                  &Self::setAccessibilityProperties)
        .property(
            "transform", [](Self& self) { return self.make<Transform>(&self); },
            [](Self& self, Transform& other) {
                // Copies the values that the other owner has now; later changes to either object
                // do not reach the other.
                self.setMatrix(other.owner->matrix());
                self.setColorTransform(other.owner->colorTransform());
            })
        .property("mouseX", &Self::mouseX)
        .property("mouseY", &Self::mouseY)
        .method("getBounds", &Self::getBounds)
        .method("getRect", &Self::getRect)
        .method("globalToLocal", &Self::globalToLocal)
        .method("localToGlobal", &Self::localToGlobal)
        .method("hitTestObject", &Self::hitTestObject)
        .method("hitTestPoint", &Self::hitTestPoint);

/// True when the field took a new value.
template <class T>
bool change(T& field, const T& value) {
    // The comma makes the result true whatever was stored; otherwise storing 0 or false would look
    // like no change.
    return field != value && (field = value, true);
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask itself is hidden while it serves this object. It is about to be free again, so its
    // revision has to rise.
    if (mask_)
        mask_->notePlacementChange();
}

// Null also when the parent is not a container, in which case `removeFromParent` does nothing.
Ref<DisplayObjectContainer> DisplayObject::parent() const {
    return dynamic_cast<DisplayObjectContainer*>(parent_);
}

// The topmost ancestor decides: the cast yields null when the tree this object belongs to does not
// end in a Stage.
Ref<Stage> DisplayObject::stage() const {
    auto* top = const_cast<DisplayObject*>(this);
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<Stage*>(top);
}

void DisplayObject::removeFromParent() {
    if (const auto container = parent())
        container->removeChild(this);
}

Ref<DisplayObject> DisplayObject::root() const {
    auto* node = const_cast<DisplayObject*>(this);
    // Ends with null when no object on the way up has a `loaderInfo_`.
    while (node && !node->loaderInfo_)
        node = node->parent_;
    return node;
}

Ref<EventDispatcher> DisplayObject::rootInfo() const {
    const Ref<DisplayObject> movie = root();
    return movie ? movie->loaderInfo_ : nullptr;
}

void DisplayObject::setX(double x) {
    place(position_.rx(), x);
}

void DisplayObject::setY(double y) {
    place(position_.ry(), y);
}

void DisplayObject::setPosition(QPointF position) {
    setX(position.x());
    setY(position.y());
}

void DisplayObject::setScaleX(double scale) {
    place(scaleX_, scale);
}

void DisplayObject::setScaleY(double scale) {
    place(scaleY_, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into -180 to 180, so 270 is kept as -90. An infinite angle becomes NaN
    // here, which `place` ignores.
    place(rotation_, std::remainder(degrees, 360));
}

void DisplayObject::setMatrix(const QTransform& matrix) {
    // A mirrored matrix has a negative determinant, and the mirroring is put into `scaleY_`.
    // Flipping x alone (m11 = -1, m22 = 1) thus gives scales 1 and -1 with a rotation of 180,
    // which draws the same.
    const double handedness = matrix.determinant() < 0 ? -1 : 1;
    // The fields are set directly, so overrides of `setX`, `setScaleX` and the like are not
    // called.
    place(position_.rx(), matrix.dx());
    place(position_.ry(), matrix.dy());
    place(scaleX_, std::hypot(matrix.m11(), matrix.m12()));
    place(scaleY_, std::hypot(matrix.m21(), matrix.m22()) * handedness);
    place(rotation_, qRadiansToDegrees(std::atan2(matrix.m12(), matrix.m11())));
}

void DisplayObject::setVisible(bool visible) {
    if (change(visible_, visible))
        notePlacementChange();
}

void DisplayObject::setAlpha(double alpha) {
    place(colorTransform_.alphaMultiplier, alpha);
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    // Opacity goes through `place`, so a change of alpha alone counts as placement and the content
    // need not be painted again.
    place(colorTransform_.alphaMultiplier, transform.alphaMultiplier);
    ColorTransform rest = transform;
    // Takes the alpha actually stored, so the comparison below sees the other fields alone and an
    // alpha that `place` refused does not slip in.
    rest.alphaMultiplier = alpha();
    if (change(colorTransform_, rest))
        invalidate();
}

void DisplayObject::setFilters(const Filters& filters) {
    // An equal list still counts as a change, because a filter in it may have been altered in
    // place.
    if (filters.empty() && filters_.empty())
        return;
    filters_ = filters;
    std::erase(filters_, nullptr);
    invalidate();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (change(blendMode_, mode))
        invalidate();
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (change(cacheAsBitmap_, cache))
        invalidate();
}

void DisplayObject::setOpaqueBackground(std::optional<unsigned> rgb) {
    if (change(opaqueBackground_, rgb))
        invalidate();
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
    // A copy is needed, since the argument may refer to the `mask_` of this object or of the
    // rival, which is emptied below.
    const Ref<DisplayObject> next = mask;
    if (next == mask_ || next == this)
        return;
    // The former mask is cut loose in both directions and counts a change, because it is shown
    // again from now on.
    if (const auto former = std::exchange(mask_, nullptr)) {
        former->maskedObject_ = nullptr;
        former->notePlacementChange();
    }
    // The rival has to let go before `maskedObject_` is set, as its `setMask(nullptr)` clears that
    // very link. The qualified call bypasses overrides.
    if (next) {
        // A mask serves one object at a time.
        if (const auto rival = next->maskedObject_.lock())
            rival->DisplayObject::setMask(nullptr);
        next->maskedObject_ = this;
        next->notePlacementChange();
    }
    mask_ = next;
    invalidate();
}

void DisplayObject::setScrollRect(const std::optional<QRectF>& area) {
    if (change(scrollRect_, area))
        invalidate();
}

void DisplayObject::setScale9Grid(const std::optional<QRectF>& grid) {
    if (change(scale9Grid_, grid))
        invalidate();
}

void DisplayObject::invalidate() {
    ++revisions_.content;
    tellAncestors();
}

// Common path of the numeric placement setters. NaN, infinities and unchanged values leave both
// the field and the revision alone.
void DisplayObject::place(double& field, double value) {
    if (std::isfinite(value) && change(field, value))
        notePlacementChange();
}

void DisplayObject::notePlacementChange() {
    ++revisions_.placement;
    tellAncestors();
}

void DisplayObject::tellAncestors() {
    // Starts at the parent: the object's own `descendants` counter stays as it is.
    for (DisplayObject* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        ++ancestor->revisions_.descendants;
}

EventDispatcher* DisplayObject::eventParent() const {
    // The parent of whatever kind, where `parent()` gives containers only.
    return parent_;
}

void DisplayObject::listenerAdded(const QString& type) {
    if (type == Event::ENTER_FRAME || type == Event::EXIT_FRAME)
        service<FrameClock>().addListener(*this, type);
}

void DisplayObject::sever() {
    EventDispatcher::sever();
    // Goes through `setMask` rather than clearing the field, so the mask's link back is removed
    // too. Qualified, so no override runs during the teardown.
    DisplayObject::setMask(nullptr);
    filters_.clear();
    accessibilityProperties_ = {};
    loaderInfo_ = nullptr;
}

} // namespace rt
