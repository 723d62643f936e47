#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace framework {

/// Makes hit areas that follow the outline of a picture's opaque pixels.
class PNGHitAreaFactory final : public rt::Object {
public:
    /// A path as Graphics::drawPath takes it.
    struct Outline {
        std::vector<int> commands;
        std::vector<double> coordinates;
    };

    PNGHitAreaFactory() = delete;

    /// The filled outline, in a new sprite at the bitmap's position.
    static rt::Ref<rt::Sprite> drawHitArea(const rt::Bitmap& bitmap);
    /// One polygon, along the top of the opaque pixels and back along their bottom; holes are bridged. The
    /// first row and column are never read.
    static Outline getPointAroundImage(const rt::Bitmap& bitmap, double offsetX = 0, double offsetY = 0);
};

} // namespace framework
