/*
 * Draws an object into a picture of its own when filters, masks, scrolling or blending rule out
 * painting it straight onto the surface, then puts that picture there. update() works out the
 * extents and what has changed, and paint() relies on both: it composes the picture anew, patches
 * the stale part or reuses what it has. Composing goes from body to filters, colours and mask.
 * Extents are kept relative to origin_, the whole pixel nearest to the object's position, so an
 * object that merely moves can keep its picture.
 */
#include "runtime/render/Layer.h"

#include "runtime/display/Filters.h"
#include "runtime/render/Pixels.h"

namespace rt {

namespace {

/// Of a larger picture only the part that shows is kept.
constexpr qint64 largestWholePicture = 4 * 1024 * 1024;
/// What the filters of one object may work on in all, each counted over the whole picture that it works on:
/// six of them over a whole phone screen of 2400 by 1080, or more over a smaller picture. The first one is
/// always drawn.
constexpr qint64 mostPixelsFiltered = 4 * largestWholePicture;

// Turned, skewed or mirrored objects are painted in one piece. An empty stretch is ruled out
// because updateBody() divides by both its sides.
bool isSliced(const DisplayObject& object, const Placement& placement) {
    const QTransform& transform = placement.transform;
    return object.drawnGrid() && !object.scrollRect() && placement.stretch != QSizeF(1, 1) &&
           !placement.stretch.isEmpty() && !transform.isRotating() && transform.m11() > 0 &&
           transform.m22() > 0;
}

QPainter::CompositionMode compositionOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add:
        return QPainter::CompositionMode_Plus;
    case BlendMode::Multiply:
        return QPainter::CompositionMode_Multiply;
    case BlendMode::Screen:
        return QPainter::CompositionMode_Screen;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

/// The alpha multiplier is left for when the picture is put on the surface.
ColorMatrix matrixOf(const ColorTransform& colors) {
    // clang-format off
    return {colors.redMultiplier, 0, 0, 0, colors.redOffset,
            0, colors.greenMultiplier, 0, 0, colors.greenOffset,
            0, 0, colors.blueMultiplier, 0, colors.blueOffset,
            0, 0, 0, 1, colors.alphaOffset};
    // clang-format on
}

// Shrinking by almost half a pixel before rounding outwards moves each edge to its nearest pixel:
// 10.3 to 20.6 becomes 10.799 to 20.101, and so 10 to 21. An area much less than a pixel wide or
// high comes out empty.
QRect nearestPixels(const QRectF& area) {
    constexpr double almostHalf = 0.499;
    return pixelsUnder(area.adjusted(almostHalf, almostHalf, -almostHalf, -almostHalf));
}

/// Keeps of the surface only what `draw` covers on another like it.
template <class Draw>
void cutOut(Surface& surface, const RenderStyle& style, const Draw& draw) {
    QImage shape = Surface::blankImage(surface.area());
    {
        Surface shapeSurface(shape, surface.area().topLeft(), style, surface.scaledImages());
        draw(shapeSurface);
    }
    // This mode scales what is on the surface by the shape's alpha, so pixels that `draw` left
    // blank are erased.
    surface.blit(surface.area().topLeft(), shape, 1, QPainter::CompositionMode_DestinationIn);
}

} // namespace

bool Layer::isNeededFor(const DisplayObject& object, const Placement& placement) {
    return !object.filters().empty() || object.mask() || object.cacheAsBitmap() || object.scrollRect() ||
           object.opaqueBackground() || object.blendMode() != BlendMode::Normal ||
           placement.colors.changesColors() || isSliced(object, placement);
}

void Layer::update(const DisplayObject& object, const Placement& placement, const RenderStyle& style,
                   Damage& damage) {
    const QRect formerBounds = bounds();
    const QRect formerExtent = extent_;
    const QTransform formerToPlane = toPlane_;
    const auto formerSlices = slices_;
    const bool faded = std::exchange(colors_, placement.colors) != placement.colors;

    const QTransform& transform = placement.transform;
    // Adding a half before rounding down finds the nearest pixel: 10.3 gives 10 and 10.6 gives 11.
    origin_ = pixelsUnder({transform.dx() + 0.5, transform.dy() + 0.5, 1, 1}).topLeft();
    toPlane_ = {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0};
    if (const auto& scroll = object.scrollRect())
        toPlane_.translate(-scroll->x(), -scroll->y());

    Damage changes;
    updateBody(object, placement, style, changes);
    updateMask(object, style, changes);
    // Comes last because it reads the slices and the bounds of body and mask that the two calls
    // before it set.
    updateExtent(object, style);

    // Filters and slices carry a change to other pixels; everything else leaves it where it is.
    const bool spreads = !changes.areas().empty() && (!object.filters().empty() || slices_);
    const bool restyled =
        std::exchange(contentRevision_, object.revisions().content) != object.revisions().content;
    const bool reshaped = extent_ != formerExtent || toPlane_ != formerToPlane || slices_ != formerSlices;
    const QRect changed = spreads || restyled || reshaped ? extent_ : changes.bounds() & extent_;
    // Stale areas add up until the next paint(), as several updates may come before it. They are
    // relative to origin_, whereas damage is told in the surface's coordinates.
    stale_ |= changed;
    damage.add(changed.translated(origin_));
    if (faded || bounds() != formerBounds) {
        damage.add(formerBounds);
        damage.add(bounds());
    }
}

void Layer::updateBody(const DisplayObject& object, const Placement& placement, const RenderStyle& style,
                       Damage& changes) {
    slices_.reset();
    QTransform bodyToPlane = toPlane_;
    // The body is first painted without its stretch, and the slices then spread it over the
    // target. With a scale of 3 that includes a stretch of 2, a body 100 wide is painted 150
    // pixels wide and spread over 300. If the unstretched picture would be empty or too large, the
    // body is simply painted stretched.
    if (isSliced(object, placement)) {
        const QTransform unstretched =
            QTransform(toPlane_).scale(1 / placement.stretch.width(), 1 / placement.stretch.height());
        const QRectF own = object.getBounds();
        const NineSlice slices{nearestPixels(unstretched.mapRect(own)),
                               nearestPixels(unstretched.mapRect(*object.drawnGrid())),
                               nearestPixels(toPlane_.mapRect(own))};
        if (!slices.source.isEmpty() && pixelCount(slices.source) <= largestWholePicture) {
            slices_ = slices;
            bodyToPlane = unstretched;
        }
    }
    body_.updateBare(bodyToPlane, 1, style, changes);
}

void Layer::updateMask(const DisplayObject& object, const RenderStyle& style, Damage& changes) {
    // Inside a mask no further mask is followed, so a chain of masks ends after the first.
    const DisplayObject* mask = style.insideMask ? nullptr : object.mask().get();
    RenderStyle maskStyle = style;
    maskStyle.insideMask = true;
    // A mask's own opacity counts only when both it and the object are cached as bitmaps;
    // otherwise just its shape does.
    if (mask && !(mask->cacheAsBitmap() && object.cacheAsBitmap()))
        maskStyle.purpose = Canvas::Purpose::Stencil;
    if (mask_ && (!mask || !mask_->standsFor(*mask) || maskStyle != maskStyle_))
        changes.add(std::exchange(mask_, nullptr)->bounds());
    if (!mask)
        return;
    if (!mask_)
        mask_ = std::make_unique<RenderNode>(*mask);
    maskStyle_ = maskStyle;
    Placement placement = Placement::of(*mask, {}, 1);
    // Takes the mask's coordinates through the object's into the layer's, so that both line up
    // whatever parents they have.
    placement.transform = object.maskToLocal() * toPlane_;
    mask_->update(placement, maskStyle_, changes);
}

void Layer::updateExtent(const DisplayObject& object, const RenderStyle& style) {
    bodyExtent_ = slices_ ? slices_->target : body_.bounds();
    if (object.opaqueBackground())
        bodyExtent_ |= pixelsUnder(toPlane_.mapRect(object.getBounds()));
    if (const auto& scroll = object.scrollRect())
        bodyExtent_ &= nearestPixels(toPlane_.mapRect(*scroll));
    // The reach of the filters is added after the scroll rectangle has cut the body, so a glow may
    // extend past that rectangle. The mask cuts last and limits the filters' output too.
    const DrawnFilters drawn = drawnFilters(object.filters(), style.filterScale());
    filtersDrawn_ = drawn.count;
    reach_ = drawn.reach;
    extent_ = bodyExtent_.isEmpty() ? QRect() : bodyExtent_ + reach_;
    if (mask_)
        extent_ &= mask_->bounds();
}

void Layer::paint(const DisplayObject& object, Surface& surface) {
    const QRect wanted =
        pixelCount(extent_) <= largestWholePicture ? extent_ : extent_ & surface.area().translated(-origin_);
    // Stale parts outside the wanted area can be forgotten, since wanting another area later
    // composes the picture anew.
    const QRect stale = std::exchange(stale_, {}) & wanted;
    if (wanted != imageArea_ || stale == wanted) {
        // Patches of the picture take as many filters as the whole did.
        const auto affordable = mostPixelsFiltered / std::max<qint64>(pixelCount(workAreaFor(wanted)), 1);
        // A work area of 4000 by 2000 pixels affords 16,777,216 / 8,000,000, so 2 filters. A
        // result of 0 is raised to 1.
        filtersShown_ = std::min(filtersDrawn_, std::max<std::size_t>(affordable, 1));
        image_ = compose(object, wanted, surface);
        imageArea_ = wanted;
    } else if (!stale.isEmpty()) {
        const QImage patch = compose(object, stale, surface);
        // The patch replaces the old pixels outright; painted over them, its transparent parts
        // would let the old picture show through.
        Surface(image_, imageArea_.topLeft(), surface.style(), surface.scaledImages())
            .blit(stale.topLeft(), patch, 1, QPainter::CompositionMode_Source);
    }
    surface.blit(imageArea_.topLeft() + origin_, image_, colors_.alphaMultiplier,
                 compositionOf(object.blendMode()));
}

QRect Layer::workAreaFor(const QRect& area) const {
    // The filters draw on the pixels around the area too.
    const int margin = std::max({reach_.left(), reach_.top(), reach_.right(), reach_.bottom()});
    return area.adjusted(-margin, -margin, margin, margin) & (bodyExtent_ + reach_);
}

QImage Layer::compose(const DisplayObject& object, const QRect& area, const Surface& outer) {
    const QRect workArea = workAreaFor(area);
    QImage image = Surface::blankImage(workArea);
    {
        Surface surface(image, workArea.topLeft(), outer.style(), outer.scaledImages());
        paintBody(object, surface);
    }
    const std::span filters(object.filters());
    for (const auto& filter : filters.first(std::min({filtersShown_, filtersDrawn_, filters.size()})))
        filter->apply(image, outer.style().filterScale());
    // Cut back to the area only now, because the filters needed the margin; the colours and the
    // mask work pixel by pixel and do not.
    if (workArea != area)
        image = image.copy(area.translated(-workArea.topLeft()));
    if (colors_.changesColors())
        recolor(image, matrixOf(colors_));
    if (mask_) {
        Surface surface(image, area.topLeft(), outer.style(), outer.scaledImages());
        cutOut(surface, maskStyle_, [&](Surface& shape) { mask_->paint(shape); });
    }
    return image;
}

void Layer::paintBody(const DisplayObject& object, Surface& surface) {
    // Keeps anything outside the scroll rectangle's bounds out of the picture before the filters
    // could spread it inwards.
    surface.setClip(bodyExtent_);
    if (const auto rgb = object.opaqueBackground())
        surface.canvas(toPlane_, 1).painter().fillRect(object.getBounds(), QColor::fromRgb(*rgb));
    if (slices_) {
        QImage unstretched = Surface::blankImage(slices_->source);
        {
            Surface source(unstretched, slices_->source.topLeft(), surface.style(), surface.scaledImages());
            body_.paint(source);
        }
        slices_->paint(unstretched, surface);
    } else {
        body_.paint(surface);
    }
    // The clip is upright and covers only the bounding box of a turned scroll rectangle, so the
    // corners left over are cut away here.
    if (object.scrollRect() && toPlane_.isRotating()) {
        cutOut(surface, surface.style(), [&](Surface& shape) {
            shape.canvas(toPlane_, 1).painter().fillRect(*object.scrollRect(), Qt::black);
        });
    }
}

} // namespace rt
