#pragma once

#include "runtime/render/Surface.h"

namespace rt {

class Bitmap;
class DisplayObject;

/// Where one object's own content lands on a surface. An upright bitmap is snapped to whole pixels and drawn
/// from a copy of the right size; everything else paints itself.
class ContentView {
public:
    void update(const DisplayObject& object, const QTransform& transform, const RenderStyle& style);
    void paint(const DisplayObject& object, Surface& surface, double alpha);

    const QRect& bounds() const { return bounds_; }

private:
    bool snap(const Bitmap& bitmap, const QRectF& area, const RenderStyle& style);

    QTransform transform_;
    QRect bounds_;
    /// Set for a snapped bitmap.
    std::optional<ScaledImages::Form> form_;
    /// Made when first painted, so that what never shows is never scaled.
    QImage scaled_;
};

} // namespace rt
