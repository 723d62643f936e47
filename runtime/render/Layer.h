#pragma once

#include "runtime/render/NineSlice.h"
#include "runtime/render/RenderNode.h"

namespace rt {

/// The kept picture of an object whose effects need it drawn apart: filters, a mask, a colour transform, a
/// scroll rectangle, a grid. It has a plane of its own, which lies on the surface at whole pixels, so moving
/// or fading the object draws nothing anew.
class Layer {
public:
    static bool isNeededFor(const DisplayObject& object, const Placement& placement);

    explicit Layer(const DisplayObject& object) : body_(object) {}

    void update(const DisplayObject& object, const Placement& placement, const RenderStyle& style,
                Damage& damage);
    void paint(const DisplayObject& object, Surface& surface);

    QRect bounds() const { return extent_.translated(origin_); }
    bool involvesMasks() const { return mask_ || body_.involvesMasks(); }

private:
    void updateBody(const DisplayObject& object, const Placement& placement, const RenderStyle& style,
                    Damage& changes);
    void updateMask(const DisplayObject& object, const RenderStyle& style, Damage& changes);
    void updateExtent(const DisplayObject& object, const RenderStyle& style);

    QRect workAreaFor(const QRect& area) const;
    QImage compose(const DisplayObject& object, const QRect& area, const Surface& outer);
    void paintBody(const DisplayObject& object, Surface& surface);

    RenderNode body_;
    std::unique_ptr<RenderNode> mask_;
    RenderStyle maskStyle_;
    std::optional<NineSlice> slices_;
    std::optional<quint64> contentRevision_;
    ColorTransform colors_;

    /// From the object's coordinates to the plane, and the plane's place on the surface.
    QTransform toPlane_;
    QPoint origin_;
    /// On the plane: what the body covers, how far the filters reach beyond that, and what is left to see.
    QRect bodyExtent_;
    QMargins reach_;
    QRect extent_;
    /// How many of the object's filters are drawn, the first of them: as many as they may be, and as many
    /// as the kept picture could afford.
    std::size_t filtersDrawn_ = 0;
    std::size_t filtersShown_ = 0;

    QImage image_;
    QRect imageArea_;
    QRect stale_;
};

} // namespace rt
