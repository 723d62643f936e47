#include "tools/packer/Paints.h"

#include <QRegularExpression>
#include <QtMath>

namespace packer {

using rt::movie::Paint;

namespace {

std::vector<rt::movie::ColorStop> parseStops(const Element& element, const QStringList& texts) {
    if (texts.size() < 2)
        element.fail("a gradient needs two colours");
    std::vector<rt::movie::ColorStop> stops;
    for (const QString& text : texts) {
        const QStringList words = splitList(text);
        const double evenly = static_cast<double>(stops.size()) / static_cast<double>(texts.size() - 1);
        stops.push_back(
            {words.size() > 1 ? element.parseNumber(words[1]) : evenly, parseColor(element, words.value(0))});
    }
    return stops;
}

/// From the square of side 2 around the origin onto the bounds.
QTransform onto(const QRectF& bounds) {
    // A level or upright line has no extent one way, and the gradient must not collapse with it.
    return QTransform::fromTranslate(bounds.center().x(), bounds.center().y())
        .scale(std::max(bounds.width(), 1.0) / 2, std::max(bounds.height(), 1.0) / 2);
}

/// From the unit line onto one that crosses that square from corner to corner in the given direction.
QTransform across(double degrees) {
    const double radians = qDegreesToRadians(degrees);
    const double reach = std::abs(std::cos(radians)) + std::abs(std::sin(radians));
    return QTransform().rotate(degrees).translate(-reach, 0).scale(2 * reach, 2 * reach);
}

} // namespace

QRgb parseColor(const Element& element, const QString& text) {
    constexpr int withAlpha = sizeof "#rrggbbaa" - 1;
    // Qt expects the alpha first.
    const bool hasAlpha = text.startsWith(u'#') && text.size() == withAlpha;
    const QColor color = QColor::fromString(hasAlpha ? u'#' + text.right(2) + text.mid(1).chopped(2) : text);
    if (!color.isValid())
        element.fail(rt::format("\"{}\" is not a colour", text));
    return color.rgba();
}

std::optional<Paint> parsePaint(const Element& element, const QString& text, const QRectF& bounds) {
    if (text == "none")
        return std::nullopt;
    const auto gradient = QRegularExpression(R"(^(linear|radial)\((.*)\)$)").match(text);
    if (!gradient.hasMatch())
        return Paint{.stops = {{0, parseColor(element, text)}}};

    const QStringList arguments = gradient.captured(2).split(u',');
    if (gradient.captured(1) == "radial")
        return Paint{Paint::Kind::Radial, parseStops(element, arguments), onto(bounds)};
    return Paint{Paint::Kind::Linear, parseStops(element, arguments.mid(1)),
                 across(element.parseNumber(arguments.front())) * onto(bounds)};
}

} // namespace packer
