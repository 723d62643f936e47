/*
 * Turns a gradient into a Qt brush, and a packed colour with an opacity into a QColor. `brushOf`
 * takes its stops from `stopsOf`, which samples `colorAt` across the ratios; `colorAt` blends the
 * two neighbouring stops through `blendChannel`. The search in `colorAt` relies on stops in
 * ascending order of ratio.
 */
#include "runtime/display/Brushes.h"

#include "runtime/core/Conversions.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace rt {

namespace {

constexpr int lastRatio = 255;

/// Qt knows one way to blend stops, so it is given this many ratios apart what the gradient's own way yields.
constexpr int samplingStep = 5;

// Channels stay on the 0 to 255 scale, as the factor cancels out between the two powers. Halfway
// from 0 to 255 gives 127.5 with `Rgb` and about 186 otherwise.
double blendChannel(double from, double to, double share, GradientInterpolation interpolation) {
    constexpr double gamma = 2.2;
    if (interpolation == GradientInterpolation::Rgb)
        return std::lerp(from, to, share);
    return std::pow(std::lerp(std::pow(from, gamma), std::pow(to, gamma), share), 1 / gamma);
}

QGradientStops stopsOf(const Gradient& gradient) {
    std::set<int> ratios;
    // The gradient's own ratios join the samples, or a stop at 52 would be lost between 50 and 55.
    // The set sorts them and drops duplicates.
    for (const GradientStop& stop : gradient.stops)
        ratios.insert(std::clamp(stop.ratio, 0, lastRatio));
    for (int ratio = 0; ratio <= lastRatio; ratio += samplingStep)
        ratios.insert(ratio);
    QGradientStops stops;
    for (const int ratio : ratios)
        stops.append({double(ratio) / lastRatio, colorAt(gradient.stops, ratio, gradient.interpolation)});
    return stops;
}

} // namespace

QColor colorOf(unsigned rgb, double alpha) {
    QColor color = QColor::fromRgb(rgb);
    color.setAlpha(roundToInt(std::clamp(alpha, 0.0, 1.0) * 255));
    return color;
}

QColor colorAt(std::span<const GradientStop> stops, double ratio, GradientInterpolation interpolation) {
    if (stops.empty())
        return Qt::transparent;
    // Strictly greater, so the divisor of `share` cannot be zero, and of several stops at one
    // ratio the last one counts there.
    const auto next =
        std::ranges::find_if(stops, [&](const GradientStop& stop) { return stop.ratio > ratio; });
    if (next == stops.begin() || next == stops.end()) {
        const GradientStop& outermost = next == stops.begin() ? stops.front() : stops.back();
        return colorOf(outermost.color, outermost.alpha);
    }
    const GradientStop& previous = *(next - 1);
    // With stops at 0 and 200, ratio 50 gives a share of 0.25.
    const double share = (ratio - previous.ratio) / (next->ratio - previous.ratio);
    const auto channel = [&](int (*of)(QRgb)) {
        return roundToInt(blendChannel(of(previous.color), of(next->color), share, interpolation));
    };
    // Opacity is blended linearly in both modes.
    return colorOf(qRgb(channel(qRed), channel(qGreen), channel(qBlue)),
                   std::lerp(previous.alpha, next->alpha, share));
}

QBrush brushOf(const Gradient& gradient) {
    // The colours run across a square from -1 to 1, which is turned and then stretched over the box.
    QGradient colors = gradient.type == GradientType::Linear ? QGradient(QLinearGradient(-1, 0, 1, 0))
                                                             : QGradient(QRadialGradient(0, 0, 1));
    colors.setStops(stopsOf(gradient));
    const QRectF& box = gradient.box;
    QBrush brush(colors);
    // Qt applies the last call first: turn, scale, move. For a box from (0, 0) to (100, 50), the
    // end point (1, 0) lands on (100, 25), or on (50, 50) after a quarter turn.
    brush.setTransform(QTransform::fromTranslate(box.center().x(), box.center().y())
                           .scale(box.width() / 2, box.height() / 2)
                           .rotateRadians(gradient.rotation));
    return brush;
}

} // namespace rt
