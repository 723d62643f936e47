#pragma once

#include "runtime/movie/Movie.h"
#include "tools/packer/Source.h"

namespace packer {

/// The element's "x", "y", "scale", "scaleX", "scaleY", "rotation" and "alpha"; what it omits is as in
/// `base`.
rt::movie::Pose poseOf(const Element& element, const rt::movie::Pose& base = {});

/// Adds a figure, a "g" or a "use" to the drawing.
void draw(const Source& source, const Element& element, rt::movie::Drawing& drawing);

/// Paints the element's children into a picture of its "width" and "height", both multiplied by `scale`.
QImage rasterise(const Source& source, const Element& element, double scale = 1);

} // namespace packer
