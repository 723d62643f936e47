#pragma once

#include "runtime/core/Object.h"
#include "runtime/display/ColorTransform.h"

#include <QImage>
#include <QTransform>

#include <unordered_set>

namespace rt {

class Bitmap;
class DisplayObject;

struct DrawOptions {
    QTransform matrix;
    ColorTransform colorTransform;
    /// In the pixels of the picture that is drawn into.
    std::optional<QRectF> clip;
    /// For a BitmapData as the source; bitmaps in a tree follow their own setting.
    bool smoothing = false;
};

/// A picture in memory. Colours are 0xAARRGGBB. Once disposed it has no pixels and the size 0 by 0.
class BitmapData : public Object {
public:
    static constexpr qint64 maxPixels = 64 * 1024 * 1024;

    /// A side below 1, or more than `maxPixels`, throws an Error.
    BitmapData(int width, int height, bool transparent = true, unsigned fillColor = 0xFFFFFFFF);
    /// Shares the image's pixels until either is changed.
    explicit BitmapData(const QImage& image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }
    bool transparent() const { return image_.hasAlphaChannel(); }
    const QImage& image() const { return image_; }

    /// Both are 0 outside the picture; `getPixel` leaves the alpha out.
    unsigned getPixel(int x, int y) const;
    unsigned getPixel32(int x, int y) const;
    void setPixel32(int x, int y, unsigned color);
    void fillRect(const QRectF& area, unsigned color);
    /// Replaces the pixels at `destination`, or with `mergeAlpha` draws over them.
    void copyPixels(const BitmapData& source, const QRectF& area, QPointF destination,
                    bool mergeAlpha = false);
    /// The smallest box of the pixels for which `(pixel & mask) == color` equals `findColor`.
    QRect getColorBoundsRect(unsigned mask, unsigned color, bool findColor = true) const;

    /// Draws the object in its own coordinates: its placement, visibility and colour transform don't count.
    void draw(const DisplayObject& source, const DrawOptions& options = {});
    void draw(const BitmapData& source, const DrawOptions& options = {});

    Ref<BitmapData> clone() const;
    void dispose();
    bool isDisposed() const { return image_.isNull(); }

private:
    friend class Bitmap;

    void tellViewers();

    QImage image_;
    std::unordered_set<Bitmap*> viewers_;
};

} // namespace rt
