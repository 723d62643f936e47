/*
 * Updates a fresh node once and paints it straight onto the given image; there is no earlier
 * picture to repair, so the damage is of no use.
 */
#include "runtime/render/Snapshot.h"

#include "runtime/render/RenderNode.h"

namespace rt {

void drawSnapshot(QImage& image, const DisplayObject& object, const DrawOptions& options) {
    // The root of the determinant is the mean scale: 2 by 0.125 gives 0.5. Enlarging counts as 1.
    const RenderStyle style{.pixelsPerUnit =
                                std::min(std::sqrt(std::abs(options.matrix.determinant())), 1.0)};
    RenderNode node(object);
    Damage ignored;
    node.update({options.matrix, options.colorTransform}, style, ignored);

    ScaledImages scaledImages;
    Surface surface(image, {}, style, scaledImages);
    if (options.clip)
        surface.setClip((*options.clip & QRectF(image.rect())).toRect());
    node.paint(surface);
}

} // namespace rt
