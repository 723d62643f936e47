/*
 * Paints on an image that stands for an area of a larger plane. Callers use plane coordinates, and
 * the area's corner is taken off before they reach the painter. Pixel work and canvases share one
 * painter, so `transformed_` tells when a canvas has left a transform to be undone.
 */
#include "runtime/render/Surface.h"

namespace rt {

FilterScale RenderStyle::filterScale() const {
    return {pixelsPerUnit, quality == StageQuality::High ? 3 : quality == StageQuality::Medium ? 2 : 1};
}

QImage Surface::blankImage(const QRect& area) {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

Surface::Surface(QImage& image, QPoint corner, const RenderStyle& style, ScaledImages& scaledImages)
    : painter_(&image), area_(corner, image.size()), clip_(area_), style_(style),
      scaledImages_(scaledImages) {
    painter_.setRenderHint(QPainter::Antialiasing, style.quality != StageQuality::Low);
}

void Surface::setClip(const QRect& clip) {
    clip_ = clip & area_;
    // `setClipRect` works in the painter's current coordinates, so the transform of a canvas must
    // be gone first.
    prepareForPixels(1, QPainter::CompositionMode_SourceOver);
    painter_.setClipRect(clip_.translated(-area_.topLeft()));
}

void Surface::fill(const QColor& color) {
    // Source mode replaces the pixels, alpha included, where the default mode would blend.
    prepareForPixels(1, QPainter::CompositionMode_Source);
    painter_.fillRect(clip_.translated(-area_.topLeft()), color);
}

void Surface::blit(QPoint corner, const QImage& image, double alpha, QPainter::CompositionMode mode) {
    prepareForPixels(alpha, mode);
    painter_.drawImage(corner - area_.topLeft(), image);
}

Canvas Surface::canvas(const QTransform& transform, double alpha) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setOpacity(alpha);
    painter_.setTransform(transform * QTransform::fromTranslate(-area_.x(), -area_.y()));
    // The canvas uses this surface's own painter, so its transform and opacity last until the next
    // pixel call or canvas.
    transformed_ = true;
    return {painter_, style_.quality, style_.purpose};
}

void Surface::prepareForPixels(double alpha, QPainter::CompositionMode mode) {
    if (std::exchange(transformed_, false))
        painter_.resetTransform();
    painter_.setOpacity(alpha);
    painter_.setCompositionMode(mode);
}

} // namespace rt
