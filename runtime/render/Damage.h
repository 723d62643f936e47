#pragma once

#include <QRect>

#include <vector>

namespace rt {

/// The pixels that an area touches, held within a range in which no arithmetic on rectangles overflows.
QRect pixelsUnder(const QRectF& area);

inline qint64 pixelCount(const QRect& area) {
    return qint64(area.width()) * area.height();
}

/// What must be painted again, as a few rectangles that don't overlap. Many small ones get merged, because
/// each costs a walk through the tree.
class Damage {
public:
    void add(QRect area);

    const std::vector<QRect>& areas() const { return areas_; }
    QRect bounds() const;

private:
    std::vector<QRect> areas_;
};

} // namespace rt
