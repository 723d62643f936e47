#pragma once

#include "framework/ui/image/Image.h"

namespace framework {

/// An Image of a bitmap-data class, drawn in nine slices at the image's logical size.
class ScaleBitmapImage : public Image {
protected:
    void resetDisplay() override;
};

} // namespace framework
