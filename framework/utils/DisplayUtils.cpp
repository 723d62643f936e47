/*
 * Draws, lays out, hit-tests and measures display objects without keeping state between calls,
 * apart from one compiled pattern. The pixel-based methods render an object into a temporary
 * transparent bitmap with pictureOf, then either walk its visible pixels to build a shape or ask
 * for the bounds of what was drawn. The layout methods compute a rectangle first and then assign
 * position, width and height. The text methods read line and character metrics from a field, or
 * fill a scratch field line by line to find the widest one.
 */
#include "framework/utils/DisplayUtils.h"

#include "framework/CodeUnit.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/image/Image.h"
#include "framework/ui/text/FilterFrameText.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/MovieClip.h"

#include <QRegularExpression>

namespace framework {

namespace {

constexpr unsigned alphaMask = 0xFF000000;
// The side of the square that getVisibleSize renders. At four bytes a pixel, one call needs a
// bitmap of about 16 MB, so raising this is costly, and anything drawn beyond it is not measured.
constexpr int visibleSizeReach = 2000;
constexpr double lineWidthMargin = 2;

const auto registration =
    rt::defineClass<DisplayUtils>(codeUnit, "com.fennick.utils.DisplayUtils")
        .staticMethod("drawRectShape", &DisplayUtils::drawRectShape)
        .staticMethod("drawTextShape", &DisplayUtils::drawTextShape)
        .staticMethod("getHitArea",
                      [](const rt::BitmapData& picture, std::optional<int> step) {
                          // A bound function carries no default arguments, so an omitted step has
                          // to select the overload default here.
                          return step ? DisplayUtils::getHitArea(picture, *step)
                                      : DisplayUtils::getHitArea(picture);
                      })
        .staticMethod("layoutDisplayWithInnerRect", &DisplayUtils::layoutDisplayWithInnerRect)
        .staticMethod("fullInRect",
                      [](rt::DisplayObject& object, const QRectF& area, std::optional<bool> zoomOut) {
                          // Repeats the default of the header. The two must stay equal, or calls
                          // by name and calls from C++ would scale differently.
                          return DisplayUtils::fullInRect(object, area, zoomOut.value_or(true));
                      })
        .staticMethod("setFrame", &DisplayUtils::setFrame)
        .staticMethod("setDisplayObjectNotEnable", &DisplayUtils::setDisplayObjectNotEnable)
        .staticMethod("isInTheStage", &DisplayUtils::isInTheStage)
        .staticMethod("isTargetOrContain", &DisplayUtils::isTargetOrContain)
        .staticMethod("getPointFromObject", &DisplayUtils::getPointFromObject)
        .staticMethod("getVisibleSize", &DisplayUtils::getVisibleSize)
        .staticMethod("getTextFieldLineHeight", &DisplayUtils::getTextFieldLineHeight)
        .staticMethod("getTextFieldCareLinePosX", &DisplayUtils::getTextFieldCareLinePosX)
        .staticMethod("getTextFieldCareLinePosY", &DisplayUtils::getTextFieldCareLinePosY)
        .staticMethod("getTextFieldMaxLineWidth", &DisplayUtils::getTextFieldMaxLineWidth);

rt::Ref<rt::BitmapData> pictureOf(const rt::DisplayObject& object, int width, int height) {
    // Each side is at least one pixel, because an empty text field would otherwise ask for a
    // bitmap without a size. The fill is fully transparent, so any pixel with alpha comes from the
    // object.
    const auto picture = object.make<rt::BitmapData>(std::max(1, width), std::max(1, height), true, 0u);
    // Drawn without a matrix, so whatever the object shows left of or above its own origin falls
    // outside the picture.
    picture->draw(object);
    return picture;
}

/// Calls `visit(x, y, opacity)` for every sampled pixel that is not fully transparent.
template <class Visitor>
void forEachVisiblePixel(const rt::BitmapData& picture, int step, const Visitor& visit) {
    // The step must be at least 1, or the loops never end. The counters are 64 bits wide so that
    // adding a very large step to a position cannot overflow; inside the loop they are below the
    // picture's size and fit an int again.
    for (qint64 x = 0; x < picture.width(); x += step) {
        for (qint64 y = 0; y < picture.height(); y += step) {
            if (const int alpha = qAlpha(picture.getPixel32(static_cast<int>(x), static_cast<int>(y))))
                visit(static_cast<double>(x), static_cast<double>(y), alpha / 255.0);
        }
    }
}

} // namespace

rt::Ref<rt::Shape> DisplayUtils::drawRectShape(rt::Domain& domain, double width, double height,
                                               const rt::Ref<rt::Shape>& shape) {
    // A null shape means a new one made in the domain. A given shape is cleared before drawing, so
    // repeated calls replace the rectangle instead of stacking them.
    const auto target = shape ? shape : domain.make<rt::Shape>();
    target->graphics().clear().beginFill(0xFF0000).drawRect(0, 0, width, height).endFill();
    return target;
}

rt::Ref<rt::Shape> DisplayUtils::drawTextShape(const rt::TextField& field) {
    const auto shape = field.make<rt::Shape>();
    shape->setCacheAsBitmap(true);
    const auto picture = pictureOf(field, rt::toInt(field.width()), rt::toInt(field.height()));
    // Each visible pixel becomes a circle of radius 1 with the opacity of that pixel, so smoothed
    // edges stay soft: alpha 128 gives an opacity of about 0.5. A field of 100 by 20 pixels can
    // produce up to 2000 circles.
    forEachVisiblePixel(*picture, 1, [&](double x, double y, double opacity) {
        shape->graphics().beginFill(0x000000, opacity).drawCircle(x, y, 1).endFill();
    });
    return shape;
}

rt::Ref<rt::Sprite> DisplayUtils::getHitArea(const rt::BitmapData& picture, int step) {
    // Guards the loops of forEachVisiblePixel against a zero or negative step.
    step = std::max(1, step);
    const auto area = picture.make<rt::Sprite>();
    area->graphics().beginFill(0x000000, 0);
    // Each sampled pixel stands for a whole square. With step 2, a visible pixel at (4, 6) covers
    // x 4 to 6 and y 6 to 8, while a visible pixel between the samples is missed.
    forEachVisiblePixel(picture, step,
                        [&](double x, double y, double) { area->graphics().drawRect(x, y, step, step); });
    area->graphics().endFill();
    return area;
}

void DisplayUtils::layoutDisplayWithInnerRect(rt::DisplayObject& object, const rt::Ref<InnerRectangle>& rule,
                                              int width, int height) {
    if (!rule)
        return;
    const QRectF area = rule->getInnerRect(width, height);
    // Only a Component can batch its changes. The begin and commit calls must stay paired around
    // the three setters, so that position, width and height take effect together.
    auto* component = dynamic_cast<Component*>(&object);
    if (component)
        component->beginChanges();
    object.setPosition(area.topLeft());
    object.setWidth(area.width());
    object.setHeight(area.height());
    if (component)
        component->commitChanges();
}

QRectF DisplayUtils::fullInRect(rt::DisplayObject& object, const QRectF& area, bool zoomOut) {
    QSizeF size(object.width(), object.height());
    // Compares how far the object exceeds the area on each axis and scales by the other axis, so
    // that the area is covered and the surplus hangs over. An object of 200 by 100 in an area of
    // 100 by 50 gives 2 and 2; in an area of 100 by 100 it gives 2 and 1, so the scale is 100 /
    // 100 = 1 and the width stays 200.
    const bool isWider = size.width() / area.width() > size.height() / area.height();
    const double scale = isWider ? area.height() / size.height() : area.width() / size.width();
    // Without zoomOut the object may grow but never shrink: a scale of 0.5 is ignored, and the
    // object is only moved.
    if (zoomOut || scale >= 1)
        size *= scale;
    object.setPosition(area.topLeft());
    object.setWidth(size.width());
    object.setHeight(size.height());
    return {area.topLeft(), size};
}

void DisplayUtils::setFrame(const Display& object, int frame) {
    // The first matching type wins, and each one takes the frame number in its own way, so the
    // number is passed on unchanged.
    if (const auto image = object.as<Image>())
        image->setFrame(frame);
    else if (const auto text = object.as<FilterFrameText>())
        text->setFrame(frame);
    else if (const auto clip = object.as<rt::MovieClip>())
        clip->gotoAndStop(frame);
}

void DisplayUtils::setDisplayObjectNotEnable(const Display& object) {
    if (const auto interactive = object.as<rt::InteractiveObject>())
        interactive->setMouseEnabled(false);
    // Switching off the container alone would leave its children receiving the mouse, so both
    // flags are cleared.
    if (const auto container = object.as<rt::DisplayObjectContainer>())
        container->setMouseChildren(false);
}

bool DisplayUtils::isInTheStage(rt::Domain& domain, QPointF point, const Display& container) {
    // Without a container the point is taken as already being in stage coordinates.
    if (container)
        point = container->localToGlobal(point);
    const auto& stage = domain.singleton<StageReferance>();
    return point.x() >= 0 && point.y() >= 0 && point.x() <= stage.stageWidth() &&
           point.y() <= stage.stageHeight();
}

bool DisplayUtils::isTargetOrContain(const Display& target, const Display& container) {
    const auto holder = container.as<rt::DisplayObjectContainer>();
    // The null test comes first because a null target would otherwise equal a null container and
    // answer true. A target at any depth below the container counts.
    return target && (target == container || (holder && holder->contains(target)));
}

QPointF DisplayUtils::getPointFromObject(QPointF point, const rt::DisplayObject& from,
                                         const rt::DisplayObject& to) {
    return to.globalToLocal(from.localToGlobal(point));
}

QRectF DisplayUtils::getVisibleSize(const rt::DisplayObject& object) {
    // The mask keeps only the alpha bits, and the false flag asks for the pixels that differ from
    // 0, so the box encloses everything not fully transparent.
    const QRectF box =
        pictureOf(object, visibleSizeReach, visibleSizeReach)->getColorBoundsRect(alphaMask, 0, false);
    // Width and height hold the right and bottom edges: pixels from x 10 over a width of 30 give x
    // 10 and width 40. Callers must not add x to the width again.
    return {box.x(), box.y(), box.right(), box.bottom()};
}

int DisplayUtils::getTextFieldLineHeight(const rt::TextField& field) {
    return rt::toInt(field.getLineMetrics(0).height);
}

double DisplayUtils::getTextFieldCareLinePosX(const rt::TextField& field) {
    // Measures the character before the caret, whose right edge is where the caret stands. Where
    // there are no boundaries, as with the caret at the start, the answer is 0.
    const auto box = field.getCharBoundaries(field.caretIndex() - 1);
    return box ? box->right() : 0;
}

double DisplayUtils::getTextFieldCareLinePosY(const rt::TextField& field) {
    const int before = field.caretIndex() - 1;
    if (before < 0)
        return 0;
    const bool endsLine = field.text().at(before) == u'\r' || field.text().at(before) == u'\n';
    return (field.getLineIndexOfChar(before) + (endsLine ? 1 : 0)) * getTextFieldLineHeight(field);
}

double DisplayUtils::getTextFieldMaxLineWidth(rt::Domain& domain, const QString& text,
                                              const rt::Ref<rt::TextFormat>& format, bool isHtmlText) {
    static const QRegularExpression markupLineEnd("\n|<br>", QRegularExpression::CaseInsensitiveOption);
    const auto scratch = domain.make<rt::TextField>();
    scratch->setAutoSize(rt::TextAutoSize::Left);
    // Markup brings its own formatting, so the format applies to plain text only.
    if (format && !isHtmlText)
        scratch->setDefaultTextFormat(*format);

    double widest = 0;
    // Lines are measured one at a time in the same auto-sizing field. The widest starts at 0 and
    // the margin is added once at the end, so the result is never below 2.
    for (const QString& line : isHtmlText ? text.split(markupLineEnd) : text.split(u'\n')) {
        if (isHtmlText)
            scratch->setHtmlText(line);
        else
            scratch->setText(line);
        widest = std::max(widest, scratch->width());
    }
    return widest + lineWidthMargin;
}

} // namespace framework
