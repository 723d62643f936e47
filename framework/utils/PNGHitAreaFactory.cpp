#include "framework/utils/PNGHitAreaFactory.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/BitmapData.h"

namespace framework {

namespace {

const auto registration =
    rt::defineClass<PNGHitAreaFactory>(codeUnit, "com.fennick.utils.PNGHitAreaFactory")
        .staticMethod("drawHitArea", &PNGHitAreaFactory::drawHitArea)
        .staticMethod("getPointAroundImage", [](const rt::Bitmap& bitmap, double offsetX, double offsetY) {
            const auto outline = PNGHitAreaFactory::getPointAroundImage(bitmap, offsetX, offsetY);
            return rt::List::create({rt::toValue(outline.commands), rt::toValue(outline.coordinates)});
        });

} // namespace

rt::Ref<rt::Sprite> PNGHitAreaFactory::drawHitArea(const rt::Bitmap& bitmap) {
    const auto area = bitmap.make<rt::Sprite>();
    if (const Outline outline = getPointAroundImage(bitmap); !outline.coordinates.empty())
        area->graphics().beginFill(0xFF0000).drawPath(outline.commands, outline.coordinates).endFill();
    area->setPosition(bitmap.position());
    return area;
}

PNGHitAreaFactory::Outline PNGHitAreaFactory::getPointAroundImage(const rt::Bitmap& bitmap, double offsetX,
                                                                  double offsetY) {
    const int width = rt::toInt(bitmap.width());
    const int height = rt::toInt(bitmap.height());
    const auto isClear = [&](int x, int y) { return qAlpha(bitmap.bitmapData()->getPixel32(x, y)) == 0; };

    std::vector<QPoint> points;
    std::vector<QPoint> bottoms;
    for (int x = 1; x <= width; ++x) {
        int top = 1;
        while (top <= height && isClear(x, top))
            ++top;
        if (top > height)
            continue;
        int bottom = height;
        while (isClear(x, bottom))
            --bottom;
        points.emplace_back(x, top);
        bottoms.emplace_back(x, bottom);
    }
    points.insert(points.end(), bottoms.rbegin(), bottoms.rend());

    Outline outline{.commands = {rt::Graphics::MOVE_TO}};
    outline.commands.resize(std::max<std::size_t>(1, points.size()), rt::Graphics::LINE_TO);
    for (const QPoint point : points)
        outline.coordinates.insert(outline.coordinates.end(), {point.x() + offsetX, point.y() + offsetY});
    return outline;
}

} // namespace framework
