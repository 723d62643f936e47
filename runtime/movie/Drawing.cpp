/*
 * Turns paints and figures into Qt brushes and pens. Gradients are built at unit size around the
 * origin, and the paint's transform then places them; an absent fill or stroke gives a brush or
 * pen that draws nothing.
 */
#include "runtime/movie/Drawing.h"

namespace rt::movie {

QBrush Paint::brush() const {
    if (kind == Kind::Solid)
        return QColor::fromRgba(stops.front().color);

    QGradient gradient = QLinearGradient(0, 0, 1, 0);
    if (kind == Kind::Radial)
        gradient = QRadialGradient(0, 0, 1);
    for (const ColorStop& stop : stops)
        gradient.setColorAt(stop.position, QColor::fromRgba(stop.color));
    QBrush result(gradient);
    result.setTransform(placement);
    return result;
}

QBrush Figure::brush() const {
    return fill ? fill->brush() : QBrush();
}

QPen Figure::pen() const {
    return stroke ? QPen(stroke->brush(), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                  : QPen(Qt::NoPen);
}

} // namespace rt::movie
