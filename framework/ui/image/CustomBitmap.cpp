/*
 * Swaps a bitmap's pixels when its link text changes, freeing the old ones first and creating the
 * new ones by class name.
 */
#include "framework/ui/image/CustomBitmap.h"

#include "framework/CodeUnit.h"
#include "framework/utils/ClassUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/BitmapData.h"

namespace framework {

namespace {
const auto registration =
    rt::defineClass<CustomBitmap, rt::Bitmap>(codeUnit, "com.fennick.ui.image.CustomBitmap")
        .constructor<rt::Ref<rt::BitmapData>, rt::PixelSnapping, bool>()
        .property("stylename", &CustomBitmap::stylename, &CustomBitmap::setStylename)
        .property("resourceLink", &CustomBitmap::resourceLink, &CustomBitmap::setResourceLink)
        .method("dispose", &CustomBitmap::dispose);
}

void CustomBitmap::setResourceLink(const QString& link) {
    // Setting the present link again keeps the pixels instead of freeing and recreating them.
    if (link == resourceLink_)
        return;
    resourceLink_ = link;
    freePixels();
    if (!link.isEmpty())
        setBitmapData(rt::fromValue<rt::Ref<rt::BitmapData>>(singleton<ClassUtils>().CreatInstance(link)));
}

void CustomBitmap::dispose() {
    freePixels();
    // With the link forgotten, the same link can be set again after disposal; otherwise the
    // equality check would return early and leave no pixels.
    resourceLink_.clear();
}

void CustomBitmap::freePixels() {
    if (bitmapData())
        bitmapData()->dispose();
    setBitmapData(nullptr);
}

} // namespace framework
