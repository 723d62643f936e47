#pragma once

#include "framework/geom/InnerRectangle.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace framework {

/// Drawing, placing and measuring that the components, the layers, the tips and the game client share.
class DisplayUtils final : public rt::Object {
public:
    using Display = rt::Ref<rt::DisplayObject>;

    DisplayUtils() = delete;

    /// An opaque red rectangle, in the given shape or a new one.
    static rt::Ref<rt::Shape> drawRectShape(rt::Domain& domain, double width, double height,
                                            const rt::Ref<rt::Shape>& shape = {});
    /// The field's text as a shape with a black dot for each pixel. Meant for small texts.
    static rt::Ref<rt::Shape> drawTextShape(const rt::TextField& field);
    /// An invisible sprite that takes the mouse wherever the picture, sampled every `step` pixels, is not
    /// clear.
    static rt::Ref<rt::Sprite> getHitArea(const rt::BitmapData& picture, int step = 2);

    /// Does nothing without a rule. A component redraws once.
    static void layoutDisplayWithInnerRect(rt::DisplayObject& object, const rt::Ref<InnerRectangle>& rule,
                                           int width, int height);
    /// Scales the object to cover the rectangle and puts it at its corner. Answers where it ended up.
    static QRectF fullInRect(rt::DisplayObject& object, const QRectF& area, bool zoomOut = true);
    /// Shows a visual frame of an image, a text or a clip; leaves anything else alone.
    static void setFrame(const Display& object, int frame);
    static void setDisplayObjectNotEnable(const Display& object);

    /// Tests against the logical stage, edges included. The point is the container's when one is given.
    static bool isInTheStage(rt::Domain& domain, QPointF point, const Display& container = {});
    static bool isTargetOrContain(const Display& target, const Display& container);
    static QPointF getPointFromObject(QPointF point, const rt::DisplayObject& from,
                                      const rt::DisplayObject& to);
    /// The corner of the visible pixels, with their right and bottom edges as the width and the height.
    static QRectF getVisibleSize(const rt::DisplayObject& object);

    static int getTextFieldLineHeight(const rt::TextField& field);
    static double getTextFieldCareLinePosX(const rt::TextField& field);
    static double getTextFieldCareLinePosY(const rt::TextField& field);
    static double getTextFieldMaxLineWidth(rt::Domain& domain, const QString& text,
                                           const rt::Ref<rt::TextFormat>& format, bool isHtmlText);
};

} // namespace framework
