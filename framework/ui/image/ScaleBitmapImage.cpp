/*
 * Changes how an Image gets its display: the pixels are created with the logical size as arguments
 * and wrapped in a ScaleBitmap.
 */
#include "framework/ui/image/ScaleBitmapImage.h"

#include "framework/CodeUnit.h"
#include "framework/ui/image/ScaleBitmap.h"
#include "framework/utils/ClassUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration =
    rt::defineClass<ScaleBitmapImage, Image>(codeUnit, "com.fennick.ui.image.ScaleBitmapImage").constructor();
}

void ScaleBitmapImage::resetDisplay() {
    ObjectUtils::release(display_);
    // Unlike the base version, this one neither overwrites width_ and height_ nor marks them.
    const auto pixels = singleton<ClassUtils>().CreatInstance(resourceLink(), {width_, height_});
    display_ = make<ScaleBitmap>(rt::fromValue<rt::Ref<rt::BitmapData>>(pixels));
}

} // namespace framework
