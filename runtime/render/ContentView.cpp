/*
 * Decides for one object between painting it afresh each time and drawing a bitmap from a copy
 * already scaled to whole pixels. update() makes that choice and records it in form_, which
 * paint() then follows, so update() has to run first and with the same object.
 */
#include "runtime/render/ContentView.h"

#include "runtime/display/Bitmap.h"
#include "runtime/render/Damage.h"

namespace rt {

namespace {

/// Smoothed edges, hairlines and overhanging letters reach a little beyond the bounds.
constexpr QMargins fringe(2, 2, 2, 2);
/// Of anything larger, only the part that shows is scaled, each time.
constexpr qint64 largestCopy = 16 * 1024 * 1024;

/// Rounding up leaves no gap between tiles.
int wholeLength(double length) {
    // Keeps rounding errors from adding a pixel: 10.005 stays 10, while 10.2 becomes 11 and 0.3
    // becomes 1.
    constexpr double slack = 0.01;
    return std::max(static_cast<int>(std::ceil(length - slack)), 1);
}

bool isWhole(double coordinate) {
    return coordinate == std::floor(coordinate);
}

} // namespace

void ContentView::update(const DisplayObject& object, const QTransform& transform, const RenderStyle& style) {
    const QRectF own = object.contentBounds();
    const QRectF area = transform.mapRect(own);
    transform_ = transform;
    bounds_ = own.isEmpty() ? QRect() : pixelsUnder(area);
    const auto* bitmap = bounds_.isEmpty() ? nullptr : dynamic_cast<const Bitmap*>(&object);
    if (bitmap && snap(*bitmap, area, style))
        return;
    form_.reset();
    scaled_ = {};
    if (!bounds_.isEmpty())
        bounds_ += fringe;
}

// Leaves bounds_ as it was when it returns false. An area that pixelsUnder() had to cut to its
// range no longer fits in bounds_ and is refused, so the rounding below stays within an int.
bool ContentView::snap(const Bitmap& bitmap, const QRectF& area, const RenderStyle& style) {
    const bool betweenPixels =
        !isWhole(area.left()) || !isWhole(area.top()) || !isWhole(area.right()) || !isWhole(area.bottom());
    if (transform_.isRotating() || style.purpose == Canvas::Purpose::Stencil ||
        area.width() * area.height() > largestCopy || !QRectF(bounds_ + fringe).contains(area) ||
        (betweenPixels && bitmap.pixelSnapping() == PixelSnapping::Never))
        return false;
    bounds_ = {roundToInt(area.x()), roundToInt(area.y()), wholeLength(area.width()),
               wholeLength(area.height())};
    const ScaledImages::Form form{bitmap.bitmapData()->image().cacheKey(), bounds_.size(),
                                  transform_.m11() < 0, transform_.m22() < 0,
                                  bitmap.smoothing() && style.quality == StageQuality::High};
    // The image's cache key is part of the form, so changed pixels drop the scaled copy just as a
    // new size does, while a bitmap that only moves keeps it.
    if (std::exchange(form_, form) != form)
        scaled_ = {};
    return true;
}

void ContentView::paint(const DisplayObject& object, Surface& surface, double alpha) {
    if (!bounds_.intersects(surface.clip()))
        return;
    if (!form_) {
        Canvas canvas = surface.canvas(transform_, alpha);
        return object.paintContent(canvas);
    }
    if (scaled_.isNull()) {
        // The cast holds because form_ is set only for an object that update() found to be a
        // Bitmap.
        const QImage& source = static_cast<const Bitmap&>(object).bitmapData()->image();
        // Keeping the source would force a copy of it at its next change.
        if (source.size() == form_->size && !form_->mirroredX && !form_->mirroredY)
            return surface.blit(bounds_.topLeft(), source, alpha);
        scaled_ = surface.scaledImages().get(source, *form_);
    }
    surface.blit(bounds_.topLeft(), scaled_, alpha);
}

} // namespace rt
