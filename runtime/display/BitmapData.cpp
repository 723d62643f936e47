/*
 * Keeps a picture in one of two 32-bit formats, premultiplied with alpha or opaque, and converts
 * colours on the way in and out. Changes to the pixels end in tellViewers(), which makes the
 * bitmaps that show the picture repaint. Copies share pixels through QImage until one side is
 * written to.
 */
#include "runtime/display/BitmapData.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Pixels.h"
#include "runtime/render/Snapshot.h"

#include <QPainter>

namespace rt {

namespace {

const auto registration = defineClass<BitmapData>(runtimeUnit, "runtime.BitmapData")
                              .constructor<int, int, bool, unsigned>()
                              .property("width", &BitmapData::width)
                              .property("height", &BitmapData::height)
                              .property("transparent", &BitmapData::transparent)
                              .property("rect", [](BitmapData& self) { return QRectF(self.rect()); })
                              .method("getPixel", &BitmapData::getPixel)
                              .method("getPixel32", &BitmapData::getPixel32)
                              .method("setPixel32", &BitmapData::setPixel32)
                              .method("fillRect", &BitmapData::fillRect)
                              .method("clone", &BitmapData::clone)
                              .method("dispose", &BitmapData::dispose);

constexpr QRgb alphaBits = 0xFF000000;

QImage::Format formatFor(bool transparent) {
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// For 0x80FF0000 a transparent picture stores 0x80800000, the red scaled by the alpha, and an
// opaque one stores 0xFFFF0000.
QRgb storedForm(const QImage& image, unsigned color) {
    return image.hasAlphaChannel() ? qPremultiply(color) : color | alphaBits;
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, unsigned fillColor) {
    // The product is taken in 64 bits, since 65536 by 65536 would overflow an int. A refused size
    // leaves the image null, as a failed allocation does, so one test below catches both.
    if (width > 0 && height > 0 && qint64(width) * height <= maxPixels)
        image_ = QImage(width, height, formatFor(transparent));
    if (image_.isNull())
        throw Error("ArgumentError", errors::badArgument,
                    format("A picture cannot be {} by {} pixels.", width, height));
    image_.fill(storedForm(image_, fillColor));
}

BitmapData::BitmapData(const QImage& image)
    : image_(image.convertToFormat(formatFor(image.hasAlphaChannel()))) {}

unsigned BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & ~alphaBits;
}

unsigned BitmapData::getPixel32(int x, int y) const {
    // Premultiplying loses colour at low alpha: 0x00FF0000 is stored as 0 and reads back as 0.
    return image_.valid(x, y) ? qUnpremultiply(image_.pixel(x, y)) : 0;
}

void BitmapData::setPixel32(int x, int y, unsigned color) {
    if (!image_.valid(x, y))
        return;
    image_.setPixel(x, y, storedForm(image_, color));
    tellViewers();
}

void BitmapData::fillRect(const QRectF& area, unsigned color) {
    // Clipped before rounding, so that huge coordinates never reach the conversion to int. In an 8
    // by 8 picture, the area at (-5, 2) of size 10 by 3 becomes columns 0 to 4 of rows 2 to 4.
    const QRect pixels = (area & QRectF(rect())).toRect() & rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        // Writing whole QRgb values relies on both formats having 32 bits per pixel. scanLine()
        // first detaches pixels shared with a clone.
        std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)) + pixels.left(), pixels.width(),
                    storedForm(image_, color));
    }
    tellViewers();
}

void BitmapData::copyPixels(const BitmapData& source, const QRectF& area, QPointF destination,
                            bool mergeAlpha) {
    const QRect from = area.toRect() & source.rect();
    if (isDisposed() || from.isEmpty())
        return;
    // The source may be this very picture.
    const QImage pixels = source.image_;
    QPainter painter(&image_);
    if (!mergeAlpha && transparent())
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    // What clipping cut off the area's left or top shifts the target as well: an area starting at
    // x = -2 and meant for x = 20 is drawn from x = 22.
    painter.drawImage(destination.toPoint() + from.topLeft() - area.toRect().topLeft(), pixels, from);
    tellViewers();
}

QRect BitmapData::getColorBoundsRect(unsigned mask, unsigned color, bool findColor) const {
    return findColorBounds(image_, mask, color, findColor);
}

void BitmapData::draw(const DisplayObject& source, const DrawOptions& options) {
    if (isDisposed())
        return;
    // The source may show this very picture, and must then see it as it was.
    QImage target = viewers_.empty() ? std::move(image_) : image_;
    // With viewers, image_ still shares these pixels, so painting makes Qt copy them first and
    // leaves image_ unchanged. Without viewers they were moved out, which spares that copy.
    drawSnapshot(target, source, options);
    image_ = std::move(target);
    tellViewers();
}

void BitmapData::draw(const BitmapData& source, const DrawOptions& options) {
    // The temporary bitmap becomes a viewer of the clone and not of the source, so a picture can
    // be drawn into itself.
    draw(*make<Bitmap>(source.clone(), PixelSnapping::Never, options.smoothing), options);
}

Ref<BitmapData> BitmapData::clone() const {
    return make<BitmapData>(image_);
}

void BitmapData::dispose() {
    // The viewers stay listed and repaint with empty bounds.
    image_ = {};
    tellViewers();
}

void BitmapData::tellViewers() {
    for (Bitmap* viewer : viewers_)
        viewer->invalidate();
}

} // namespace rt
