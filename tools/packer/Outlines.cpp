/*
 * Builds the outline of each basic figure from its attributes, in the figure's own coordinates and
 * without regard to pose or paint. outlineOf() chooses by tag. Polygons and paths share
 * PathReader, which splits the data into tokens once and then consumes them from the front, and
 * text is converted to glyph outlines.
 */
#include "tools/packer/Outlines.h"

#include "runtime/movie/Movie.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace packer {

namespace {

// The origin is the top left corner, while ellipses and stars have theirs in the centre.
QPainterPath rectangle(const Element& element) {
    const double radius = element.number("r", 0);
    QPainterPath path;
    path.addRoundedRect(0, 0, element.number("width"), element.number("height"), radius, radius);
    return path;
}

QPainterPath ellipse(const Element& element) {
    const double radius = element.number("r");
    QPainterPath path;
    // Without "ry" this is a circle.
    path.addEllipse(QPointF(), radius, element.number("ry", radius));
    return path;
}

QPainterPath star(const Element& element) {
    constexpr double upwards = 90;
    const double outer = element.number("r");
    const double inner = element.number("inner", outer / 2);
    // Outer and inner corners alternate, so 5 points make 10 corners, 36 degrees apart, the first
    // of them straight up at (0, -r).
    const int corners = 2 * element.whole("points", 5);
    QPolygonF polygon;
    for (int corner = 0; corner < corners; ++corner)
        polygon
            << QLineF::fromPolar(corner % 2 == 0 ? outer : inner, upwards + 360.0 * corner / corners).p2();
    QPainterPath path;
    path.addPolygon(polygon);
    // Without this, a stroke would leave out the last edge.
    path.closeSubpath();
    return path;
}

/// Follows path data: the commands M, L, H, V, Q, C and Z, in lower case relative to the current point.
class PathReader {
public:
    // A token is a number or any other single character except blanks and commas. A sign starts a
    // new number, so "h5-3" gives h, 5 and -3.
    PathReader(const Element& element, const QString& data) : element_(element) {
        for (const auto& match : QRegularExpression(R"([-+]?(\d+\.?\d*|\.\d+)|[^\s,])").globalMatch(data))
            tokens_ << match.captured();
    }

    // A command stays in force until the next letter, so its numbers may repeat. Each round takes
    // at least one token or fails, which ends the loop.
    QPainterPath read() {
        while (!tokens_.isEmpty()) {
            if (tokens_.front().front().isLetter())
                command_ = tokens_.takeFirst().front();
            follow();
        }
        return path_;
    }

private:
    void follow() {
        const QPointF current = path_.currentPosition();
        // Relative commands add to the point where the command starts, also for all points of one
        // curve.
        origin_ = command_.isLower() ? current : QPointF();
        switch (command_.toUpper().toLatin1()) {
        case 'M':
            // Further pairs after a move are lines: "M0 0 5 5" draws from (0, 0) to (5, 5). The
            // polygon's list of points relies on this.
            command_ = command_.isLower() ? u'l' : u'L';
            return path_.moveTo(point());
        case 'L':
            return path_.lineTo(point());
        case 'H':
            return path_.lineTo(origin_.x() + number(), current.y());
        case 'V':
            return path_.lineTo(current.x(), origin_.y() + number());
        case 'Q': {
            // Braces guarantee reading from left to right; as plain arguments of the call, the
            // points could be read in any order.
            const std::array points{point(), point()};
            return path_.quadTo(points[0], points[1]);
        }
        case 'C': {
            const std::array points{point(), point(), point()};
            return path_.cubicTo(points[0], points[1], points[2]);
        }
        case 'Z':
            // Clears the command, so that a number straight after Z is refused.
            command_ = QChar();
            return path_.closeSubpath();
        default:
            element_.fail("the path has a command other than M, L, H, V, Q, C and Z");
        }
    }

    double number() {
        if (tokens_.isEmpty())
            element_.fail("the path ends too early");
        return element_.parseNumber(tokens_.takeFirst());
    }

    // The braces matter here too: x has to be read before y.
    QPointF point() { return origin_ + QPointF{number(), number()}; }

    const Element& element_;
    QStringList tokens_;
    QChar command_;
    QPointF origin_;
    QPainterPath path_;
};

QPainterPath lettering(const Element& element) {
    using Align = rt::TextAlign;
    // Outlines are taken at one large size, where hinting does not bend them.
    constexpr int masterSize = 200;
    QFont font(element.inherited("font").value_or("Sans Serif"));
    font.setPixelSize(masterSize);
    font.setBold(element.inherited("bold") == "true");
    font.setItalic(element.inherited("italic") == "true");

    const QString text = element.content();
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    const Align align = element.wordIn(element.inherited("align"), Align::Left);
    QPainterPath path;
    // Contours that overlap stay filled; the default rule would cut holes where they cross.
    path.setFillRule(Qt::WindingFill);
    // The origin is on the baseline, at the start, middle or end of the text according to its
    // alignment.
    path.addText(align == Align::Left ? 0 : align == Align::Center ? -width / 2 : -width, 0, font, text);

    // A size of 50 scales the outlines by 0.25.
    const double scale =
        element.numberIn(element.inherited("size"), rt::movie::FieldSymbol().size) / masterSize;
    return QTransform::fromScale(scale, scale).map(path);
}

} // namespace

std::optional<QPainterPath> outlineOf(const Element& element) {
    const QString tag = element.tag();
    if (tag == "rect")
        return rectangle(element);
    if (tag == "ellipse")
        return ellipse(element);
    if (tag == "star")
        return star(element);
    // The added M and Z turn a bare list of points into a closed path.
    if (tag == "polygon")
        return PathReader(element, u'M' + element.required("points") + u'Z').read();
    if (tag == "path")
        return PathReader(element, element.required("d")).read();
    if (tag == "text")
        return lettering(element);
    return std::nullopt;
}

} // namespace packer
