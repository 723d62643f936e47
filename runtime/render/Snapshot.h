#pragma once

#include "runtime/display/BitmapData.h"

namespace rt {

/// Draws an object over an image once, at the highest quality, and keeps nothing.
void drawSnapshot(QImage& image, const DisplayObject& object, const DrawOptions& options);

} // namespace rt
