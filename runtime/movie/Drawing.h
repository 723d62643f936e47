#pragma once

#include "runtime/core/Conversions.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <array>
#include <optional>
#include <vector>

namespace rt::movie {

struct ColorStop {
    double position = 0;
    QRgb color = 0;
};

/// A colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    /// At least one, at positions from 0 to 1.
    std::vector<ColorStop> stops;
    /// Puts the gradient in its place. It runs from the origin to (1, 0), or outwards to the unit circle.
    QTransform placement;

    QBrush brush() const;
};

/// One outline, filled and then stroked.
struct Figure {
    QPainterPath path;
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    double strokeWidth = 1;

    QBrush brush() const;
    QPen pen() const;
};

/// Vector art, from the bottom up.
using Drawing = std::vector<Figure>;

} // namespace rt::movie

template <>
struct rt::EnumNames<rt::movie::Paint::Kind> {
    static constexpr std::array names{"solid", "linear", "radial"};
};
