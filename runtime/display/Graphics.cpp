/*
 * Records vector drawing as a list of figures and later measures, hit-tests and paints them. A
 * figure has one fill outline and a list of strokes, one for each run of steps with the same pen.
 * Drawing steps go through `extend`, which adds them to the last figure's outline, its current
 * stroke or both, and moves the shared cursor; `drawFigure` instead stores a finished figure
 * whole. Changes to the figures invalidate the owner, while moving the cursor or changing the pen
 * shows no effect until the next step.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/Brushes.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/Canvas.h"

namespace rt {

namespace {

/// Hairlines count as this thick for bounds and hits.
constexpr double thinnestLine = 1;

// Qt also treats a pen of width 0 as cosmetic, so `lineStyle(0)` gives a line that is measured as
// 1 thick.
double thicknessOf(const QPen& pen) {
    return pen.isCosmetic() ? thinnestLine : pen.widthF();
}

bool hasSegments(const QPainterPath& path) {
    return path.elementCount() > 1;
}

/// A move that nothing follows is not part of the drawing.
QRectF boundsOf(const QPainterPath& path) {
    return hasSegments(path) ? path.boundingRect() : QRectF();
}

} // namespace

Graphics& Graphics::clear() {
    if (!figures_.empty())
        owner_.invalidate();
    figures_.clear();
    pen_.reset();
    cursor_ = {};
    return *this;
}

Graphics& Graphics::beginFill(unsigned color, double alpha) {
    return beginFigure(colorOf(color, alpha));
}

Graphics& Graphics::beginGradientFill(const Gradient& gradient) {
    return beginFigure(brushOf(gradient));
}

Graphics& Graphics::endFill() {
    if (!figures_.empty() && figures_.back().brush != Qt::NoBrush) {
        // The line goes round an outline that was left open.
        const QPainterPath& outline = figures_.back().outline;
        // Walks back to the move that began the last subpath; only that one gets closed. An empty
        // outline starts at -1 and fails the test below. After (0, 0), (10, 0), (10, 10) the walk
        // ends at (0, 0), and the closing edge goes through `lineTo` so that an active pen draws
        // it too.
        int start = outline.elementCount() - 1;
        while (start > 0 && !outline.elementAt(start).isMoveTo())
            --start;
        if (start >= 0 && QPointF(outline.elementAt(start)) != outline.currentPosition())
            lineTo(outline.elementAt(start).x, outline.elementAt(start).y);
    }
    return beginFigure(Qt::NoBrush);
}

Graphics& Graphics::lineStyle(double thickness, unsigned color, double alpha) {
    // A thickness that is NaN or infinite switches the line off, whereas a negative one becomes a
    // hairline.
    if (!std::isfinite(thickness))
        return lineStyle();
    return setPen(
        QPen(colorOf(color, alpha), std::max(thickness, 0.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

Graphics& Graphics::lineStyle() {
    return setPen(std::nullopt);
}

Graphics& Graphics::setPen(std::optional<QPen> pen) {
    pen_ = std::move(pen);
    return *this;
}

Graphics& Graphics::beginFigure(const QBrush& brush) {
    // A last figure that received nothing is dropped, so that repeated fills without drawing do
    // not pile up.
    if (!figures_.empty() && !hasSegments(figures_.back().outline) && figures_.back().strokes.empty())
        figures_.pop_back();
    figures_.push_back({brush});
    return *this;
}

/// Takes a step, from the cursor, on the open fill's outline and on the open line.
template <class Step>
Graphics& Graphics::extend(const Step& step) {
    // Lines may be drawn before any fill has begun; they go into a figure without a brush.
    if (figures_.empty())
        figures_.emplace_back();
    Figure& figure = figures_.back();
    // Must be a copy: with both a fill and a pen, `takeOn` runs twice, and the first run already
    // moves the cursor. Both paths have to start from the same point.
    const QPointF from = cursor_;
    const auto takeOn = [&](QPainterPath& path) {
        // A new subpath begins only if the path ends somewhere else. Consecutive lines thus stay
        // connected, and the pen draws joins between them instead of caps.
        if (path.elementCount() == 0 || path.currentPosition() != from)
            path.moveTo(from);
        step(path);
        cursor_ = path.currentPosition();
    };
    if (figure.brush != Qt::NoBrush)
        takeOn(figure.outline);
    if (pen_) {
        // Setting an equal pen again continues the same stroke; a different one starts a new
        // stroke in the same figure.
        if (figure.strokes.empty() || figure.strokes.back().pen != *pen_)
            figure.strokes.push_back({*pen_});
        takeOn(figure.strokes.back().path);
    }
    owner_.invalidate();
    return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
    cursor_ = {x, y};
    return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
    // With neither fill nor pen the step never runs, so the cursor is moved explicitly.
    return extend([&](QPainterPath& path) { path.lineTo(x, y); }).moveTo(x, y);
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
    return drawRect({x, y, width, height});
}

Graphics& Graphics::drawRect(const QRectF& area) {
    QPainterPath path;
    path.addRect(area);
    return drawPath(path);
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                                  std::optional<double> ellipseHeight) {
    QPainterPath path;
    // The arguments are diameters but Qt expects radii: an ellipse width of 10 gives a radius of
    // 5. A missing height takes the width.
    path.addRoundedRect(x, y, width, height, ellipseWidth / 2, ellipseHeight.value_or(ellipseWidth) / 2);
    return drawPath(path);
}

Graphics& Graphics::drawCircle(double x, double y, double radius) {
    return drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

Graphics& Graphics::drawEllipse(double x, double y, double width, double height) {
    QPainterPath path;
    path.addEllipse(x, y, width, height);
    return drawPath(path);
}

Graphics& Graphics::drawPath(std::span<const int> commands, std::span<const double> coordinates) {
    // Stops at the first incomplete pair: three commands with five coordinates make two steps. An
    // unknown command still uses up its pair.
    for (std::size_t index = 0; index < std::min(commands.size(), coordinates.size() / 2); ++index) {
        const double x = coordinates[2 * index];
        const double y = coordinates[2 * index + 1];
        if (commands[index] == MOVE_TO)
            moveTo(x, y);
        else if (commands[index] == LINE_TO)
            lineTo(x, y);
    }
    return *this;
}

Graphics& Graphics::drawPath(const QPainterPath& path) {
    return hasSegments(path) ? extend([&](QPainterPath& whole) { whole.addPath(path); }) : *this;
}

Graphics& Graphics::drawFigure(const QPainterPath& path, const QBrush& brush, const QPen& pen) {
    // The reference is valid only until the next `beginFigure`, which may move the figures in
    // memory. That call comes last and keeps later steps out of this figure; the cursor and the
    // current pen stay untouched.
    Figure& figure = beginFigure(brush).figures_.back();
    if (brush != Qt::NoBrush)
        figure.outline = path;
    if (pen != Qt::NoPen)
        figure.strokes.push_back({pen, path});
    owner_.invalidate();
    return beginFigure(Qt::NoBrush);
}

QRectF Graphics::bounds() const {
    QRectF bounds;
    for (const Figure& figure : figures_) {
        bounds |= boundsOf(figure.outline);
        for (const Stroke& stroke : figure.strokes) {
            // Half of the line lies on either side of its path: a 4 thick line from (0, 0) to (10,
            // 0) covers -2 to 12 across and -2 to 2 down.
            const double half = thicknessOf(stroke.pen) / 2;
            if (hasSegments(stroke.path))
                bounds |= stroke.path.boundingRect().adjusted(-half, -half, half, half);
        }
    }
    return bounds;
}

QRectF Graphics::boundsWithoutStrokes() const {
    QRectF bounds;
    for (const Figure& figure : figures_) {
        bounds |= boundsOf(figure.outline);
        for (const Stroke& stroke : figure.strokes)
            bounds |= boundsOf(stroke.path);
    }
    return bounds;
}

bool Graphics::contains(QPointF point) const {
    // As with rectangles, a point on an edge belongs to what lies right of it and below it.
    constexpr QPointF nudge(1e-6, 1e-6);
    const auto onLine = [&](const Stroke& stroke) {
        QPainterPathStroker stroker(stroke.pen);
        stroker.setWidth(thicknessOf(stroke.pen));
        return stroker.createStroke(stroke.path).contains(point);
    };
    // The cheap test against the bounds comes first, since turning strokes into shapes is costly.
    // A point counts when it lies in an outline, even a fully transparent one, or on a line.
    return bounds().contains(point) && std::ranges::any_of(figures_, [&](const Figure& figure) {
               return figure.outline.contains(point + nudge) || std::ranges::any_of(figure.strokes, onLine);
           });
}

void Graphics::paint(Canvas& canvas) const {
    QPainter& painter = canvas.painter();
    for (const Figure& figure : figures_) {
        // A stencil takes only the filled shapes, in solid black whatever their colour or opacity;
        // lines are left out.
        if (canvas.isStencil()) {
            painter.fillPath(figure.outline, Qt::black);
            continue;
        }
        // An invisible fill is skipped here, though its outline still counts for bounds and hits.
        if (figure.brush.gradient() || figure.brush.color().alpha() > 0)
            painter.fillPath(figure.outline, figure.brush);
        for (const Stroke& stroke : figure.strokes)
            painter.strokePath(stroke.path, stroke.pen);
    }
}

} // namespace rt
