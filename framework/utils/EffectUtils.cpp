/*
 * Applies glow and brightness effects to display objects and turns an object into a bitmap.
 * imageGlower looks its colours up by palette name in a fixed table and installs a gradient
 * filter, while imageShiner works through the colour transform, so the two can be active together.
 * Both change the object they are given; creatMcToBitmap only reads it and returns a new bitmap.
 */
#include "framework/utils/EffectUtils.h"

#include "framework/CodeUnit.h"
#include "framework/effect/EffectColorType.h"
#include "framework/ui/core/Component.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Filters.h"

namespace framework {

namespace {

const auto registration = rt::defineClass<EffectUtils>(codeUnit, "com.fennick.utils.EffectUtils")
                              .staticMethod("imageGlower", &EffectUtils::imageGlower)
                              .staticMethod("imageShiner", &EffectUtils::imageShiner)
                              .staticMethod("creatMcToBitmap", &EffectUtils::creatMcToBitmap)
                              .staticMethod("toRadian", &EffectUtils::toRadian);

struct Palette {
    const char* name;
    /// From the rim of the glow to its core.
    std::array<unsigned, 4> colors;
};

// Names must be unique, since colorsOf returns the first match. Each entry needs four colours, to
// pair with the four alphas and ratios in imageGlower.
constexpr Palette palettes[] = {
    {EffectColorType::GOLD, {0x660000, 0xFF6600, 0xFFAA00, 0xFFFFCC}},
    {EffectColorType::BLUE, {0x003399, 0x003399, 0x0099FF, 0x99CCFF}},
    {EffectColorType::GREEN, {0x006600, 0x339900, 0x99FF00, 0xFFFFCC}},
    {EffectColorType::OCEAN, {0x003333, 0x336666, 0x99CCCC, 0xCCFFFF}},
    {EffectColorType::AQUA, {0x003333, 0x006666, 0x00CCCC, 0x00FFFF}},
    {EffectColorType::ICE, {0x003366, 0x336699, 0x6699CC, 0x99CCFF}},
    {EffectColorType::SPARK, {0x000066, 0x006699, 0x33CCFF, 0xCCFFFF}},
    {EffectColorType::SILVER, {0x333333, 0x666666, 0xBBBBBB, 0xFFFFFF}},
    {EffectColorType::NEON, {0x3333CC, 0x6633CC, 0x9999FF, 0xCCCCFF}},
    {EffectColorType::YELLOW, {0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00}},
};

std::vector<unsigned> colorsOf(const QString& name) {
    for (const Palette& palette : palettes) {
        if (name == palette.name)
            return {palette.colors.begin(), palette.colors.end()};
    }
    return {};
}

} // namespace

void EffectUtils::imageGlower(rt::DisplayObject& object, double strength, double blur, int quality,
                              const QString& palette) {
    // With no distance the glow is centred on the object, and the angle has no visible effect.
    constexpr double distance = 0;
    constexpr double angle = 45;
    // Colours, alphas and ratios are matched by index. The first alpha is 0, so the glow fades out
    // at its rim and is opaque from ratio 63 on.
    const std::vector<double> alphas{0, 1, 1, 1};
    const std::vector<int> ratios{0, 63, 126, 255};
    object.setFilters({object.make<rt::GradientGlowFilter>(distance, angle, colorsOf(palette), alphas, ratios,
                                                           blur, blur, strength, quality, "outer")});
}

void EffectUtils::imageShiner(rt::DisplayObject& object, double intensity) {
    const double factor = 1 + intensity / 100;
    // With intensity 50 the factor is 1.5, and a channel of 100 becomes 150 + 50 = 200. Intensity
    // 0 leaves the colours as they are. The object's alpha is passed through so that its
    // transparency survives the new transform.
    object.setColorTransform({factor, factor, factor, object.alpha(), intensity, intensity, intensity});
}

rt::Ref<rt::Bitmap> EffectUtils::creatMcToBitmap(const rt::DisplayObject& object, unsigned fillColor) {
    double width = object.width();
    double height = object.height();
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        // A component can report a zero size on either axis; its display size then stands in for
        // that axis alone.
        width = width != 0 ? width : component->displayWidth();
        height = height != 0 ? height : component->displayHeight();
    }
    const QPointF corner = object.getRect().topLeft();
    const auto picture = object.make<rt::BitmapData>(rt::toInt(width), rt::toInt(height), true, fillColor);
    // Shifts the content so that its top left corner lands on pixel (0, 0). Content starting at
    // (-10, -5) is moved by (10, 5), and the bitmap is then placed at (-10, -5) to line up again.
    picture->draw(object, {.matrix = QTransform::fromTranslate(-corner.x(), -corner.y())});

    const auto bitmap = object.make<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true);
    bitmap->setPosition(corner);
    return bitmap;
}

} // namespace framework
