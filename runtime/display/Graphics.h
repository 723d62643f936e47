#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <optional>
#include <span>
#include <vector>

namespace rt {

class Canvas;
class DisplayObject;

enum class GradientType { Linear, Radial };
enum class GradientInterpolation { Rgb, LinearRgb };

struct GradientStop {
    unsigned color;
    double alpha;
    /// From 0 to 255.
    int ratio;
};

/// Colours that run across a box, left to right or from its middle outwards, and are padded beyond it.
struct Gradient {
    GradientType type = GradientType::Linear;
    std::vector<GradientStop> stops;
    QRectF box;
    /// Radians, clockwise: a quarter turn runs from the top of the box to its bottom.
    double rotation = 0;
    GradientInterpolation interpolation = GradientInterpolation::Rgb;
};

/// The vector drawing of a Shape or Sprite. Colours are 0xRRGGBB. Where the figures of one fill overlap they
/// cut each other out (the even-odd rule). A fill takes hits whatever its opacity.
class Graphics {
public:
    /// The commands of `drawPath`.
    static constexpr int MOVE_TO = 1;
    static constexpr int LINE_TO = 2;

    explicit Graphics(DisplayObject& owner) : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Forgets the fill and the line style too.
    Graphics& clear();
    Graphics& beginFill(unsigned color, double alpha = 1);
    Graphics& beginGradientFill(const Gradient& gradient);
    Graphics& endFill();
    /// A thickness of 0 is a hairline.
    Graphics& lineStyle(double thickness, unsigned color = 0, double alpha = 1);
    /// No line.
    Graphics& lineStyle();

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& drawRect(double x, double y, double width, double height);
    Graphics& drawRect(const QRectF& area);
    /// The corners are quarters of an ellipse that is so wide and, unless told otherwise, as high.
    Graphics& drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                            std::optional<double> ellipseHeight = {});
    Graphics& drawCircle(double x, double y, double radius);
    Graphics& drawEllipse(double x, double y, double width, double height);
    /// Each command takes the next two coordinates.
    Graphics& drawPath(std::span<const int> commands, std::span<const double> coordinates);
    Graphics& drawPath(const QPainterPath& path);
    /// A finished figure with paints and a fill rule of its own. It ends the open fill.
    Graphics& drawFigure(const QPainterPath& path, const QBrush& brush, const QPen& pen);

    QRectF bounds() const;
    QRectF boundsWithoutStrokes() const;
    bool contains(QPointF point) const;
    void paint(Canvas& canvas) const;

private:
    struct Stroke {
        QPen pen;
        QPainterPath path;
    };

    /// One fill, which may be none, and the lines that were drawn while it was open.
    struct Figure {
        QBrush brush;
        QPainterPath outline;
        std::vector<Stroke> strokes;
    };

    Graphics& beginFigure(const QBrush& brush);
    Graphics& setPen(std::optional<QPen> pen);
    template <class Step>
    Graphics& extend(const Step& step);

    DisplayObject& owner_;
    std::vector<Figure> figures_;
    std::optional<QPen> pen_;
    QPointF cursor_;
};

} // namespace rt
