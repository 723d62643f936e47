/*
 * Cuts the source and target rectangles into three by three cells and draws each source cell into
 * the target cell at the same place. The cuts are worked out per axis, so corners keep their size,
 * edges stretch along one axis and the middle along both, as long as the target has room for the
 * borders.
 */
#include "runtime/render/NineSlice.h"

#include "runtime/render/Surface.h"

namespace rt {

namespace {

/// Where the three cells of one axis begin and end, counted from the start of each area.
struct Cuts {
    std::array<int, 4> source;
    std::array<int, 4> target;
};

Cuts cutsFor(int sourceLength, int gridStart, int gridLength, int targetLength) {
    const int head = std::clamp(gridStart, 0, sourceLength);
    const int tail = std::clamp(sourceLength - gridStart - gridLength, 0, sourceLength - head);
    // A target too short for both borders shrinks them by one factor. A source of 100 with its
    // grid at 20 for 60 has borders of 20 and 20; in a target of 30 the factor is 0.75, so the
    // target cuts are 0, 15, 15, 30 and the middle is empty.
    const double room = head + tail > targetLength ? double(targetLength) / (head + tail) : 1;
    const int targetHead = roundToInt(head * room);
    return {{0, head, sourceLength - tail, sourceLength},
            {0, targetHead, std::max(targetLength - roundToInt(tail * room), targetHead), targetLength}};
}

QRect cell(const std::array<int, 4>& columns, const std::array<int, 4>& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

void NineSlice::paint(const QImage& image, Surface& surface) const {
    const Cuts across = cutsFor(source.width(), grid.x() - source.x(), grid.width(), target.width());
    const Cuts down = cutsFor(source.height(), grid.y() - source.y(), grid.height(), target.height());
    QPainter& painter = surface.canvas(QTransform::fromTranslate(target.x(), target.y()), 1).painter();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from = cell(across.source, down.source, column, row);
            const QRect to = cell(across.target, down.target, column, row);
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawImage(to, image, from);
        }
    }
}

} // namespace rt
