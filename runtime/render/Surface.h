#pragma once

#include "runtime/display/Filters.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/ScaledImages.h"

namespace rt {

/// How a tree is drawn. What was prepared under one style is of no use under another.
struct RenderStyle {
    StageQuality quality = StageQuality::High;
    double pixelsPerUnit = 1;
    Canvas::Purpose purpose = Canvas::Purpose::Picture;
    /// Masks inside a mask don't count.
    bool insideMask = false;

    FilterScale filterScale() const;
    bool operator==(const RenderStyle&) const = default;
};

/// An image while it is being painted, which stands for some area of a plane of pixels.
class Surface {
public:
    /// A transparent image for an area.
    static QImage blankImage(const QRect& area);

    Surface(QImage& image, QPoint corner, const RenderStyle& style, ScaledImages& scaledImages);

    const QRect& area() const { return area_; }
    const RenderStyle& style() const { return style_; }
    ScaledImages& scaledImages() const { return scaledImages_; }

    /// Nothing outside the clip is touched. At first it is the whole area.
    const QRect& clip() const { return clip_; }
    void setClip(const QRect& clip);

    /// Replaces the pixels inside the clip.
    void fill(const QColor& color);
    /// Draws an image pixel for pixel, which is by far the quickest way.
    void blit(QPoint corner, const QImage& image, double alpha = 1,
              QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);
    /// For drawing in the coordinates that `transform` maps to the plane.
    Canvas canvas(const QTransform& transform, double alpha);

private:
    void prepareForPixels(double alpha, QPainter::CompositionMode mode);

    QPainter painter_;
    QRect area_;
    QRect clip_;
    RenderStyle style_;
    ScaledImages& scaledImages_;
    bool transformed_ = false;
};

} // namespace rt
