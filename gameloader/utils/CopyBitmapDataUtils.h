#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace gameloader {

/// How a strip of digit pictures is cut, and how its cells are set.
struct DigitLayout {
    /// The size of one cell.
    int w = 30;
    int h = 36;
    /// From one cell to the next in the number, and in the strip.
    int bitX = 25;
    int equalWidth = 30;
    /// The characters of the strip, from the left.
    QString numStr = "0123456789.";
    /// With 2, a number below 10 gets a "0" in front.
    int digit = 2;
};

/// Draws numbers from a strip of digit pictures.
class CopyBitmapDataUtils final : public rt::Object {
public:
    /// Replaces the container's children. A negative number shows as nothing.
    void getNumberView(double value, rt::DisplayObjectContainer& parentContainer,
                       const rt::BitmapData& numBitmapData, const DigitLayout& layout = {}) const;
};

} // namespace gameloader
