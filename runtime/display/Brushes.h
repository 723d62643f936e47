#pragma once

#include "runtime/display/Graphics.h"

#include <QColor>

namespace rt {

/// From 0xRRGGBB and an opacity, which is held within 0 and 1.
QColor colorOf(unsigned rgb, double alpha = 1);

/// The colour at a ratio from 0 to 255; transparent without stops.
QColor colorAt(std::span<const GradientStop> stops, double ratio,
               GradientInterpolation interpolation = GradientInterpolation::Rgb);

QBrush brushOf(const Gradient& gradient);

} // namespace rt
