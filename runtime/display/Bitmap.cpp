/*
 * Paints a shared picture and keeps itself listed among that picture's viewers. The picture
 * invalidates its viewers when its pixels change, and the setters here invalidate when what is
 * shown changes.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/core/DefineClass.h"
#include "runtime/render/Canvas.h"

namespace rt {

namespace {
const auto registration = defineClass<Bitmap, DisplayObject>(runtimeUnit, "runtime.Bitmap")
                              .constructor<Ref<BitmapData>, PixelSnapping, bool>()
                              .property("bitmapData", &Bitmap::bitmapData, &Bitmap::setBitmapData)
                              .property("pixelSnapping", &Bitmap::pixelSnapping, &Bitmap::setPixelSnapping)
                              .property("smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing);
}

Bitmap::Bitmap(Ref<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : snapping_(snapping), smoothing_(smoothing) {
    // The class is named because a virtual call in a constructor does not reach a subclass's
    // override.
    Bitmap::setBitmapData(data);
}

Bitmap::~Bitmap() {
    // The picture holds bare pointers to its viewers and may outlive this object, so the entry
    // must go now.
    if (data_)
        data_->viewers_.erase(this);
}

void Bitmap::setBitmapData(const Ref<BitmapData>& data) {
    if (data == data_)
        return;
    // This must come before data_ is replaced, while the old picture can still be reached.
    if (data_)
        data_->viewers_.erase(this);
    data_ = data;
    if (data_)
        data_->viewers_.insert(this);
    invalidate();
}

void Bitmap::setPixelSnapping(PixelSnapping snapping) {
    if (std::exchange(snapping_, snapping) != snapping)
        invalidate();
}

void Bitmap::setSmoothing(bool smoothing) {
    if (std::exchange(smoothing_, smoothing) != smoothing)
        invalidate();
}

QRectF Bitmap::contentBounds() const {
    return data_ ? data_->rect() : QRectF();
}

void Bitmap::paintContent(Canvas& canvas) const {
    QPainter& painter = canvas.painter();
    if (canvas.isStencil()) {
        // A stencil takes the whole rectangle, whatever the alpha of the pixels.
        painter.fillRect(contentBounds(), Qt::black);
    } else if (data_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              smoothing_ && canvas.quality() == StageQuality::High);
        painter.drawImage(QPointF(), data_->image());
        // Others may go on using this painter, so the hint is not left on.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
}

} // namespace rt
