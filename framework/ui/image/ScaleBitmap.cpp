/*
 * Keeps a private copy of the source pixels and draws a separate bitmap for display, in nine cells
 * whose borders stay fixed while the middle stretches. Source and shown pixels are distinct
 * objects, so the shown ones can be freed at each redraw without harm to the source. With a grid,
 * setSize enforces the minimum, resizeBitmap draws and show swaps the result in. Without one,
 * sizing is the plain bitmap's own scaling.
 */
#include "framework/ui/image/ScaleBitmap.h"

#include "framework/CodeUnit.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/DefineClass.h"

#include <array>

namespace framework {

namespace {

const auto registration =
    rt::defineClass<ScaleBitmap, rt::Bitmap>(codeUnit, "com.fennick.ui.image.ScaleBitmap")
        .constructor<rt::Ref<rt::BitmapData>, rt::PixelSnapping, bool>()
        .method("getOriginalBitmapData", &ScaleBitmap::getOriginalBitmapData)
        .method("setSize", &ScaleBitmap::setSize)
        .method("dispose", &ScaleBitmap::dispose);

/// The edges of the three cells along one axis.
struct Slicing {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// The outer cells keep their source length and the middle takes the rest. A grid from 10 to 90 on
// a source of 100, drawn at 200, gives source edges 0, 10, 90, 100 and target edges 0, 10, 190,
// 200.
Slicing slice(double gridStart, double gridEnd, double sourceLength, double targetLength) {
    return {{0, gridStart, gridEnd, sourceLength},
            {0, gridStart, targetLength - (sourceLength - gridEnd), targetLength}};
}

QRectF cellOf(const std::array<double, 4>& columns, const std::array<double, 4>& rows, int column, int row) {
    return {QPointF(columns[column], rows[row]), QPointF(columns[column + 1], rows[row + 1])};
}

// The steps act on a point from last to first: move the cell to the origin, scale it, then move it
// to the target. The division needs a `from` that is not empty.
QTransform mapping(const QRectF& from, const QRectF& to) {
    return QTransform::fromTranslate(to.x(), to.y())
        .scale(to.width() / from.width(), to.height() / from.height())
        .translate(-from.x(), -from.y());
}

} // namespace

ScaleBitmap::ScaleBitmap(const rt::Ref<rt::BitmapData>& bmpData, rt::PixelSnapping snapping, bool smoothing)
    : Bitmap(bmpData, snapping, smoothing), source_(bmpData ? bmpData->clone() : nullptr) {}

void ScaleBitmap::setBitmapData(const rt::Ref<rt::BitmapData>& data) {
    // The copy comes first, because `data` may be the very source or display that is freed below.
    const rt::Ref<rt::BitmapData> given = data;
    ObjectUtils::disposeObject(std::exchange(source_, given->clone()));

    // A grid that the new source cannot hold is dropped silently here, whereas setScale9Grid
    // throws for one.
    if (grid_ && !fitsSource(*grid_))
        grid_.reset();
    if (grid_)
        setSize(source_->width(), source_->height());
    else
        show(source_->clone());
    given->dispose();
}

void ScaleBitmap::setSize(double w, double h) {
    if (grid_) {
        // Source minus grid is what the two borders need: a source of 100 with a grid 80 wide
        // never goes below 20, where the middle cell vanishes.
        resizeBitmap(std::max(w, source_->width() - grid_->width()),
                     std::max(h, source_->height() - grid_->height()));
    } else {
        Bitmap::setWidth(w);
        Bitmap::setHeight(h);
    }
}

void ScaleBitmap::setWidth(double width) {
    if (width != this->width())
        setSize(width, height());
}

void ScaleBitmap::setHeight(double height) {
    if (height != this->height())
        setSize(width(), height);
}

void ScaleBitmap::setScale9Grid(const std::optional<QRectF>& grid) {
    if (grid == grid_)
        return;
    // The check precedes every change, so a rejected grid leaves the bitmap as it was.
    if (grid && !fitsSource(*grid))
        throw rt::Error("#001 The grid does not match the source pixel data.");

    // The visible size is read before the pixels are replaced. With a grid that size goes into the
    // pixels, so the scale returns to 1: 100 pixels shown at scale 2 become 200 at scale 1.
    const QSizeF shown(width(), height());
    grid_ = grid;
    if (grid_) {
        resizeBitmap(shown.width(), shown.height());
        setScale(1);
    } else {
        show(source_->clone());
        setSize(shown.width(), shown.height());
    }
}

void ScaleBitmap::resizeBitmap(double w, double h) {
    const auto pixels = make<rt::BitmapData>(std::max(1, rt::toInt(w)), std::max(1, rt::toInt(h)), true, 0u);
    const Slicing columns = slice(grid_->left(), grid_->right(), source_->width(), w);
    const Slicing rows = slice(grid_->top(), grid_->bottom(), source_->height(), h);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const QRectF from = cellOf(columns.source, rows.source, column, row);
            const QRectF to = cellOf(columns.target, rows.target, column, row);
            // Each draw takes the whole source, and the clip confines it to its cell. Empty cells
            // are skipped, such as the border of a grid that touches the source's edge, which
            // would divide by zero in mapping.
            if (!from.isEmpty() && !to.isEmpty())
                pixels->draw(*source_, {.matrix = mapping(from, to), .clip = to, .smoothing = smoothing()});
        }
    }
    show(pixels);
}

void ScaleBitmap::dispose() {
    ObjectUtils::release(source_);
    // Only the grid branch of setSize reads the source, so clearing the grid keeps later sizing
    // off it.
    grid_.reset();
    show(nullptr);
    removeFromParent();
}

bool ScaleBitmap::fitsSource(const QRectF& grid) const {
    return grid.right() <= source_->width() && grid.bottom() <= source_->height();
}

// The old pixels are freed before the new ones are attached, so `pixels` must never be the bitmap
// already on show.
void ScaleBitmap::show(const rt::Ref<rt::BitmapData>& pixels) {
    ObjectUtils::disposeObject(bitmapData());
    Bitmap::setBitmapData(pixels);
}

} // namespace framework
