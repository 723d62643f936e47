#pragma once

#include "runtime/display/Bitmap.h"

#include <numbers>

namespace framework {

/// What the effects draw with.
class EffectUtils final : public rt::Object {
public:
    EffectUtils() = delete;

    /// Replaces the object's filters with one glow in a palette of EffectColorType. An unknown one shows
    /// none.
    static void imageGlower(rt::DisplayObject& object, double strength, double blur, int quality,
                            const QString& palette);
    /// Multiplies each colour by 1 + intensity / 100, and then raises it by the intensity.
    static void imageShiner(rt::DisplayObject& object, double intensity);
    /// A picture of the object on the fill colour, placed exactly over the object in its own coordinates. An
    /// object without a size throws an Error.
    static rt::Ref<rt::Bitmap> creatMcToBitmap(const rt::DisplayObject& object, unsigned fillColor);
    static double toRadian(double degrees) { return degrees * std::numbers::pi / 180; }
};

} // namespace framework
