#pragma once

#include <QImage>

namespace rt {

class Surface;

/// Stretches an area onto another so that the cells around a grid keep their thickness where there is room.
struct NineSlice {
    QRect source;
    QRect grid;
    QRect target;

    /// The image holds the source area.
    void paint(const QImage& image, Surface& surface) const;
    bool operator==(const NineSlice&) const = default;
};

} // namespace rt
