#pragma once

#include <QImage>

#include <array>

/// The loops over pixels. They are optimised in every build. Images are premultiplied unless said otherwise.
namespace rt {

struct BoxBlur {
    int radiusX = 0;
    int radiusY = 0;
    int passes = 0;

    QMargins reach() const { return QMargins(radiusX, radiusY, radiusX, radiusY) * passes; }
};

/// Also takes an image that is only alpha. Beyond the edges everything counts as transparent.
void blur(QImage& image, const BoxBlur& box);

/// Gives each pixel of an image that is only alpha the colour listed for its value.
QImage colorize(const QImage& alpha, const std::array<QRgb, 256>& colors);

/// Four rows (red, green, blue, alpha) of four factors and an offset.
using ColorMatrix = std::array<double, 20>;

/// Fully transparent pixels stay as they are.
void recolor(QImage& image, const ColorMatrix& matrix);

/// The smallest box of the pixels whose plain colour, masked, is `color` (or, without `equal`, is not).
QRect findColorBounds(const QImage& image, QRgb mask, QRgb color, bool equal);

} // namespace rt
