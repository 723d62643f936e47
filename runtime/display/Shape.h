#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

/// Gives a kind of display object a vector drawing as its content.
template <class Base>
class WithGraphics : public Base {
public:
    Graphics& graphics() { return graphics_; }

    QRectF contentBounds() const override { return graphics_.bounds(); }
    QRectF contentBoundsWithoutStrokes() const override { return graphics_.boundsWithoutStrokes(); }
    bool hitsContent(QPointF point) const override { return graphics_.contains(point); }
    void paintContent(Canvas& canvas) const override { graphics_.paint(canvas); }

private:
    Graphics graphics_{*this};
};

/// A vector drawing without children or input.
class Shape : public WithGraphics<DisplayObject> {};

} // namespace rt
