/*
 * Turns drawing elements into a flat list of figures in painting order, and paints such lists into
 * pictures. Drawing recurses: draw() gets an element's figures around its own origin, from an
 * outline or from its children, then applies the element's pose to them, so nested poses build up
 * from the inside outwards.
 */
#include "tools/packer/Drawings.h"

#include "tools/packer/Outlines.h"
#include "tools/packer/Paints.h"

#include <QPainter>

namespace packer {

using rt::movie::Drawing;
using rt::movie::Figure;
using rt::movie::Pose;

namespace {

// A point is scaled first, then rotated, then moved.
void applyPose(Figure& figure, const Pose& pose) {
    const QTransform matrix =
        QTransform::fromTranslate(pose.x, pose.y).rotate(pose.rotation).scale(pose.scaleX, pose.scaleY);
    figure.path = matrix.map(figure.path);
    // A stroke has a single width, so it grows by the mean of both scales: 4 by 1 has a
    // determinant of 4 and doubles the width. A mirroring scale makes the determinant negative,
    // hence the abs.
    figure.strokeWidth *= std::sqrt(std::abs(matrix.determinant()));
    for (auto* paint : {&figure.fill, &figure.stroke}) {
        if (!*paint)
            continue;
        (*paint)->placement *= matrix;
        // Alpha multiplies at each level: 128 under a pose of 0.5 becomes 64. The clamp keeps the
        // product within a byte.
        for (auto& [position, color] : (*paint)->stops)
            color = qRgba(qRed(color), qGreen(color), qBlue(color),
                          qRound(qAlpha(color) * std::clamp(pose.alpha, 0.0, 1.0)));
    }
}

Drawing figuresOf(const Element& element, const QPainterPath& outline) {
    // Paints are inherited, so a "g" or "use" can colour the shapes in it. Gradients span the bare
    // outline, without its stroke.
    const auto paint = [&](const char* name) {
        return parsePaint(element, element.inherited(name).value_or("none"), outline.boundingRect());
    };
    const Figure figure{outline, paint("fill"), paint("stroke"),
                        element.numberIn(element.inherited("strokeWidth"), 1)};
    if (!figure.fill && !figure.stroke)
        element.fail("it has neither a fill nor a stroke");
    if (element.tag() != "text" || !figure.fill || !figure.stroke)
        return {figure};
    // A stroke on top would eat into the letters.
    return {{.path = outline, .stroke = figure.stroke, .strokeWidth = figure.strokeWidth},
            {.path = outline, .fill = figure.fill}};
}

Drawing drawChildren(const Source& source, const Element& parent) {
    Drawing drawing;
    for (const Element& child : parent.children())
        draw(source, child, drawing);
    return drawing;
}

Drawing drawAtOrigin(const Source& source, const Element& element) {
    if (element.tag() == "g")
        return drawChildren(source, element);
    // The definition is tied to its user, which supplies inherited attributes and variables and
    // lets the depth limit end a drawing that uses itself.
    if (element.tag() == "use")
        return drawChildren(source, source.find(element, element.required("drawing")).usedBy(element));
    if (const auto outline = outlineOf(element))
        return figuresOf(element, *outline);
    element.fail("no such element can stand here");
}

} // namespace

Pose poseOf(const Element& element, const Pose& base) {
    return {element.number("x", base.x),
            element.number("y", base.y),
            element.number("scaleX", element.number("scale", base.scaleX)),
            element.number("scaleY", element.number("scale", base.scaleY)),
            element.number("rotation", base.rotation),
            element.number("alpha", base.alpha)};
}

void draw(const Source& source, const Element& element, Drawing& drawing) {
    const Pose pose = poseOf(element);
    for (Figure& figure : drawAtOrigin(source, element)) {
        applyPose(figure, pose);
        drawing.push_back(std::move(figure));
    }
}

// The element's own pose plays no part here; for a bitmap it goes into the placement.
QImage rasterise(const Source& source, const Element& element, double scale) {
    QImage image((QSizeF(element.number("width"), element.number("height")) * scale).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    // An image is null for an empty size as well as for one that cannot be allocated.
    if (image.isNull())
        element.fail("a picture of that size cannot be made");
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (const Figure& figure : drawChildren(source, element)) {
        painter.fillPath(figure.path, figure.brush());
        painter.strokePath(figure.path, figure.pen());
    }
    return image;
}

} // namespace packer
