/*
 * Works directly on the bytes of scan lines to blur, tint, recolour and search images. A blur runs
 * box passes over rows and columns with a sliding sum, so its cost per pixel does not grow with
 * the radius. The colour matrix and the colour search undo premultiplication first, since they
 * deal in plain colours.
 */
#include "runtime/render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace rt {

namespace {

std::span<QRgb> rowOf(QImage& image, int y) {
    return {reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<std::size_t>(image.width())};
}

/// Divides sums by the width of a box, without dividing.
class Mean {
public:
    // The factor is 2^23 over the box width, rounded down. A sum is at most 255 times the width,
    // so the product stays below 2^31 and fits 32 bits even with `half` added. For radius 1 the
    // factor is 2796202, and a sum of 90 gives 30.
    explicit Mean(int radius) : factor_((1u << shift) / (2 * radius + 1)) {}
    uchar operator()(unsigned sum) const { return static_cast<uchar>((sum * factor_ + half) >> shift); }

private:
    static constexpr int shift = 23;
    static constexpr unsigned half = 1u << (shift - 1);
    unsigned factor_;
};

// Reads from a copy with `radius` transparent pixels at both ends, because the row is overwritten
// while its old values are still to be subtracted. With radius 1 and one channel, the row 30, 60,
// 90 starts with a sum of 30 and becomes 30, 60, 50.
template <int channels>
void blurRows(QImage& image, int radius) {
    const Mean mean(radius);
    const int length = image.width() * channels;
    const int padding = radius * channels;
    std::vector<uchar> buffer(length + 2 * padding);
    uchar* const padded = buffer.data();
    for (int y = 0; y < image.height(); ++y) {
        uchar* const row = image.scanLine(y);
        std::copy_n(row, length, padded + padding);
        unsigned sums[channels] = {};
        for (int index = 0; index < 2 * padding; ++index)
            sums[index % channels] += padded[index];
        for (int pixel = 0; pixel < length; pixel += channels) {
            for (int channel = 0; channel < channels; ++channel) {
                sums[channel] += padded[pixel + channel + 2 * padding];
                row[pixel + channel] = mean(sums[channel]);
                sums[channel] -= padded[pixel + channel];
            }
        }
    }
}

void blurColumns(QImage& image, int radius) {
    const Mean mean(radius);
    // Rows that are already overwritten must still be subtracted with their old values.
    const QImage source = image.copy();
    const int length = image.width() * image.depth() / 8;
    std::vector<unsigned> buffer(length);
    unsigned* const sums = buffer.data();
    // With a sign of -1 the unsigned sums wrap, which still comes out right because what is
    // subtracted was added before.
    const auto accumulate = [&](int y, int sign) {
        if (y < 0 || y >= source.height())
            return;
        const uchar* const row = source.constScanLine(y);
        for (int index = 0; index < length; ++index)
            sums[index] += sign * row[index];
    };
    for (int y = 0; y < radius; ++y)
        accumulate(y, 1);
    for (int y = 0; y < image.height(); ++y) {
        accumulate(y + radius, 1);
        std::transform(sums, sums + length, image.scanLine(y), mean);
        accumulate(y - radius, -1);
    }
}

} // namespace

void blur(QImage& image, const BoxBlur& box) {
    for (int pass = 0; pass < box.passes; ++pass) {
        if (box.radiusX > 0)
            (image.depth() == 8 ? blurRows<1> : blurRows<4>)(image, box.radiusX);
        if (box.radiusY > 0)
            blurColumns(image, box.radiusY);
    }
}

// The listed colours must be premultiplied already, as they are stored unchanged.
QImage colorize(const QImage& alpha, const std::array<QRgb, 256>& colors) {
    QImage image(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* coverage = alpha.constScanLine(y);
        for (QRgb& pixel : rowOf(image, y))
            pixel = colors[*coverage++];
    }
    return image;
}

void recolor(QImage& image, const ColorMatrix& matrix) {
    std::array<float, std::tuple_size_v<ColorMatrix>> factors;
    std::ranges::transform(matrix, factors.begin(), [](double factor) {
        constexpr double largest = 1e6;
        // `std::clamp` lets NaN through, and turning NaN into an int is undefined. Bounded factors
        // also keep infinities out of the sums below.
        return std::isnan(factor) ? 0.0f : static_cast<float>(std::clamp(factor, -largest, largest));
    });
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : rowOf(image, y)) {
            if (pixel == 0)
                continue;
            const QRgb plain = qUnpremultiply(pixel);
            // The offset counts in channel units from 0 to 255: the row -1, 0, 0, 0, 255 turns a
            // red of 200 into 55.
            const auto channel = [&](int index) {
                const float* row = factors.data() + 5 * index;
                const float value = row[0] * qRed(plain) + row[1] * qGreen(plain) + row[2] * qBlue(plain) +
                                    row[3] * qAlpha(plain) + row[4];
                return static_cast<int>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            };
            pixel = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
        }
    }
}

QRect findColorBounds(const QImage& image, QRgb mask, QRgb color, bool equal) {
    const auto matches = [&](QRgb pixel) { return ((qUnpremultiply(pixel) & mask) == color) == equal; };
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = std::ranges::find_if(row, matches);
        if (first == row.end())
            continue;
        // `base()` points one past the last match, so matches from 2 to 5 give a width of 6 - 2 =
        // 4. This search can't fail, as `first` was found.
        const auto end = std::find_if(row.rbegin(), row.rend(), matches).base();
        bounds |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
    }
    return bounds;
}

} // namespace rt
