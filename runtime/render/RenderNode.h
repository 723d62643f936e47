#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/ContentView.h"
#include "runtime/render/Damage.h"

namespace rt {

class Layer;

/// How an object is put on a surface.
struct Placement {
    /// As the object's own settings put it into a parent that has this transform and opacity.
    static Placement of(const DisplayObject& object, const QTransform& parentTransform, double parentAlpha);

    /// Without the shift of a scroll rectangle.
    QTransform transform;
    /// Its alpha multiplier includes those of the ancestors.
    ColorTransform colors;
    /// The share of `transform` that a nine-slice grid resists.
    QSizeF stretch{1, 1};
};

/// A renderer's memory of one display object: what it looked like and where, when last seen. `update`
/// compares that with the object and notes the damage; `paint` is valid until the tree changes again.
class RenderNode {
public:
    explicit RenderNode(const DisplayObject& object);
    ~RenderNode();

    void update(const Placement& placement, const RenderStyle& style, Damage& damage);
    /// The content and the children, without the object's effects.
    void updateBare(const QTransform& transform, double alpha, const RenderStyle& style, Damage& damage);
    void paint(Surface& surface);

    bool standsFor(const DisplayObject& object) const { return object_ == &object; }
    const QRect& bounds() const { return bounds_; }
    /// A mask can lie anywhere in the tree, so the revisions of what it masks don't tell of its changes.
    bool involvesMasks() const { return involvesMasks_; }

private:
    void matchChildren(Damage& damage);
    void updateChild(RenderNode& child, bool moved, const RenderStyle& style, Damage& damage) const;
    void reset(Damage& damage);

    Weak<DisplayObject> object_;
    std::optional<DisplayObject::Revisions> seen_;
    QRect bounds_;
    bool involvesMasks_ = false;
    bool isBare_ = false;
    QTransform transform_;
    double alpha_ = 1;
    ContentView content_;
    std::vector<std::unique_ptr<RenderNode>> children_;
    /// Takes the place of content and children for an object with effects.
    std::unique_ptr<Layer> layer_;
};

} // namespace rt
