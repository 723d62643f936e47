#pragma once

#include "runtime/display/StageQuality.h"

#include <QPainter>

namespace rt {

/// What a display object paints its content on. The painter is set to the object's coordinates, opacity, clip
/// and quality. Pen, brush and font are anybody's; whatever else is changed must be put back.
class Canvas {
public:
    /// A stencil is the shape of a mask: whatever is filled counts in full, whatever its opacity.
    enum class Purpose { Picture, Stencil };

    Canvas(QPainter& painter, StageQuality quality, Purpose purpose)
        : painter_(painter), quality_(quality), purpose_(purpose) {}

    QPainter& painter() const { return painter_; }
    StageQuality quality() const { return quality_; }
    bool isStencil() const { return purpose_ == Purpose::Stencil; }

private:
    QPainter& painter_;
    StageQuality quality_;
    Purpose purpose_;
};

} // namespace rt
