/*
 * Keeps a tree of nodes beside the display tree and finds what to repaint by comparing revisions,
 * transform and opacity with those last seen. `update` sends an object with effects to a layer and
 * others to `updateBare`, which refreshes the content, matches the children and walks down into
 * them. Changed content damages both its old and its new bounds. Painting comes later and relies
 * on the bounds and content that the update left.
 */
#include "runtime/render/RenderNode.h"

#include "runtime/render/Layer.h"

#include <unordered_map>

namespace rt {

Placement Placement::of(const DisplayObject& object, const QTransform& parentTransform, double parentAlpha) {
    Placement placement{
        object.matrix() * parentTransform, object.colorTransform(), {object.scaleX(), object.scaleY()}};
    placement.colors.alphaMultiplier = std::clamp(object.alpha(), 0.0, 1.0) * parentAlpha;
    return placement;
}

RenderNode::RenderNode(const DisplayObject& object) : object_(const_cast<DisplayObject*>(&object)) {}

RenderNode::~RenderNode() = default;

void RenderNode::update(const Placement& placement, const RenderStyle& style, Damage& damage) {
    const DisplayObject& object = *object_.get();
    const bool isStencil = style.purpose == Canvas::Purpose::Stencil;
    // A stencil takes neither effects nor opacity, so it goes the bare way at alpha 1. Switching
    // between the two ways resets the node first, which damages the old bounds and drops what the
    // other way had kept.
    if (isStencil || !Layer::isNeededFor(object, placement)) {
        if (layer_)
            reset(damage);
        return updateBare(placement.transform, isStencil ? 1 : placement.colors.alphaMultiplier, style,
                          damage);
    }
    if (!layer_) {
        reset(damage);
        layer_ = std::make_unique<Layer>(object);
    }
    layer_->update(object, placement, style, damage);
    bounds_ = layer_->bounds();
    involvesMasks_ = layer_->involvesMasks();
    seen_ = object.revisions();
}

void RenderNode::updateBare(const QTransform& transform, double alpha, const RenderStyle& style,
                            Damage& damage) {
    const DisplayObject& object = *object_.get();
    // `seen_` is read below without a check because it is set wherever `isBare_` becomes true;
    // while that is false, everything counts as moved.
    const bool moved = !isBare_ || transform != transform_ || alpha != alpha_;
    // The children's placements are built from these two, so they must be stored before the walk.
    transform_ = transform;
    alpha_ = alpha;
    if (moved || seen_->content != object.revisions().content) {
        damage.add(content_.bounds());
        content_.update(object, transform, style);
        damage.add(content_.bounds());
    }
    if (!isBare_ || seen_->descendants != object.revisions().descendants)
        matchChildren(damage);

    bounds_ = content_.bounds();
    involvesMasks_ = false;
    for (const auto& child : children_) {
        updateChild(*child, moved, style, damage);
        bounds_ |= child->bounds_;
        involvesMasks_ |= child->involvesMasks_;
    }
    isBare_ = true;
    seen_ = object.revisions();
}

void RenderNode::updateChild(RenderNode& child, bool moved, const RenderStyle& style, Damage& damage) const {
    const DisplayObject& object = *child.object_.get();
    // A node that was never updated has no `seen_` and compares unequal, so new children get
    // through. A move of the parent changes the child's placement and forces the update.
    if (!moved && !child.involvesMasks_ && child.seen_ == object.revisions())
        return;
    const bool fadedOut = object.alpha() <= 0 && style.purpose == Canvas::Purpose::Picture;
    // A child that is not drawn gives up what it kept and damages its old place. Having noted its
    // revisions, it is passed over until they change or the parent moves.
    if (object.visible() && !object.isMask() && !fadedOut)
        child.update(Placement::of(object, transform_, alpha_), style, damage);
    else
        child.reset(damage);
}

void RenderNode::matchChildren(Damage& damage) {
    const auto objects = object_.get()->childSpan();
    if (std::ranges::equal(children_, objects,
                           [](const auto& node, const auto& object) { return node->standsFor(*object); }))
        return;

    auto former = std::exchange(children_, {});
    std::unordered_map<const DisplayObject*, std::size_t> formerPlaces;
    for (std::size_t place = 0; place < former.size(); ++place)
        formerPlaces.emplace(former[place]->object_.get(), place);

    // If the former places 0, 1, 2 now come as 2, 0, 1, `frontmost` is 2 after the first, so the
    // other two are damaged. Painting them again over the first is enough to show the new order.
    std::size_t frontmost = 0;
    for (const auto& object : objects) {
        const auto found = formerPlaces.find(object.get());
        if (found == formerPlaces.end()) {
            children_.push_back(std::make_unique<RenderNode>(*object));
            continue;
        }
        children_.push_back(std::move(former[found->second]));
        // It has come in front of something that used to cover it.
        if (found->second < frontmost)
            damage.add(children_.back()->bounds_);
        frontmost = std::max(frontmost, found->second);
    }
    // Nodes that were taken over are null by now; those left have no object in the new list.
    for (const auto& gone : former) {
        if (gone)
            damage.add(gone->bounds_);
    }
}

void RenderNode::reset(Damage& damage) {
    damage.add(std::exchange(bounds_, {}));
    seen_ = object_.get()->revisions();
    involvesMasks_ = isBare_ = false;
    content_ = {};
    children_.clear();
    layer_.reset();
}

void RenderNode::paint(Surface& surface) {
    if (!bounds_.intersects(surface.clip()))
        return;
    if (layer_)
        return layer_->paint(*object_.get(), surface);
    content_.paint(*object_.get(), surface, alpha_);
    for (const auto& child : children_)
        child->paint(surface);
}

} // namespace rt
