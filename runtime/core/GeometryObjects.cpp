// Code works with QPointF and QRectF. These classes stand for them where they are reached by name.

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {

// Holds its own copy of the coordinates: setting x by name changes this object and not the QPointF
// that it was made from.
struct Point final : Object {
    explicit Point(QPointF point) : Object(PlainData{}), x(point.x()), y(point.y()) {}

    double x;
    double y;
};

struct Rectangle final : Object {
    explicit Rectangle(const QRectF& area)
        : Object(PlainData{}), x(area.x()), y(area.y()), width(area.width()), height(area.height()) {}

    double x;
    double y;
    double width;
    double height;
};

// The factory and clone answer a QPointF rather than a Point, leaving the object itself to
// Convert.
const auto pointRegistration = defineClass<Point, Object>(runtimeUnit, "runtime.Point")
                                   .factory([](double x, double y) { return QPointF(x, y); })
                                   .field("x", &Point::x)
                                   .field("y", &Point::y)
                                   .method("clone", [](Point& point) { return QPointF(point.x, point.y); });

// The right and bottom edges are not stored. Setting x from 10 to 20 on a width of 5 moves the
// right edge from 15 to 25.
const auto rectangleRegistration =
    defineClass<Rectangle, Object>(runtimeUnit, "runtime.Rectangle")
        .factory([](double x, double y, double width, double height) { return QRectF(x, y, width, height); })
        .field("x", &Rectangle::x)
        .field("y", &Rectangle::y)
        .field("width", &Rectangle::width)
        .field("height", &Rectangle::height);

} // namespace

// Each call makes a new object, so wrapping the same point twice gives two identities. adopt takes
// the reference that the object is born with; constructing a Ref from the pointer would add a
// second one that nobody releases.
Value Convert<QPointF>::wrap(QPointF point) {
    return Ref<Point>::adopt(new Point(point));
}

QPointF Convert<QPointF>::unwrap(const Value& value) {
    const Point& point = fromValue<Point&>(value);
    return {point.x, point.y};
}

Value Convert<QRectF>::wrap(const QRectF& rectangle) {
    return Ref<Rectangle>::adopt(new Rectangle(rectangle));
}

// Copies the present values, so later changes to the object do not reach the result.
QRectF Convert<QRectF>::unwrap(const Value& value) {
    const Rectangle& area = fromValue<Rectangle&>(value);
    return {area.x, area.y, area.width, area.height};
}

} // namespace rt
