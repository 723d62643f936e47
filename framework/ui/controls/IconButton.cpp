/*
 * Adds an icon to a text button and keeps it placed. A new icon or layout rule marks a change
 * name, and the redraw places the icon and then stacks it above the parts of the base class. The
 * centring switch and the offsets skip the redraw and go straight to updataOtherPropperties, which
 * picks centring or the inner rectangle.
 */
#include "framework/ui/controls/IconButton.h"

#include "framework/CodeUnit.h"
#include "framework/ui/controls/ControlParts.h"
#include "framework/utils/DisplayUtils.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
// iconFrameChange is registered as a plain field, so writing it redraws nothing and shows at the
// next setFrame.
const auto registration =
    rt::defineClass<IconButton, AbstractTextButton>(codeUnit, "com.fennick.ui.controls.IconButton")
        .constructor()
        .constant("P_icon", IconButton::P_icon)
        .constant("P_iconInnerRect", IconButton::P_iconInnerRect)
        .field("iconFrameChange", &IconButton::iconFrameChange)
        .property("iconStyle", &IconButton::iconStyle, &IconButton::setIconStyle)
        .property("icon", &IconButton::icon, &IconButton::setIcon)
        .property("iconInnerRectString", &IconButton::iconInnerRectString,
                  &IconButton::setIconInnerRectString)
        .property("autoCenter", &IconButton::autoCenter, &IconButton::setAutoCenter)
        .property("offSetX", &IconButton::offSetX, &IconButton::setOffSetX)
        .property("offSetY", &IconButton::offSetY, &IconButton::setOffSetY);
} // namespace

void IconButton::setIconStyle(const QString& stylename) {
    if (storeIfNew(iconStyle_, stylename))
        setIcon(partFromStyle(*this, stylename));
}

void IconButton::setIcon(const rt::Ref<rt::DisplayObject>& icon) {
    if (replacePart(icon_, icon))
        onPropertiesChanged(P_icon);
}

void IconButton::setIconInnerRectString(const QString& numbers) {
    if (storeIfNew(iconInnerRectString_, numbers))
        change(iconInnerRect_, layoutRuleFrom<InnerRectangle>(*this, numbers), P_iconInnerRect);
}

void IconButton::setAutoCenter(bool centre) {
    autoCenter_ = centre;
    updataOtherPropperties();
}

// Only autoDisplayCenter reads the offset. With autoCenter off the value is kept but moves
// nothing.
void IconButton::setOffSetX(double offset) {
    offSet_.setX(offset);
    updataOtherPropperties();
}

void IconButton::setOffSetY(double offset) {
    offSet_.setY(offset);
    updataOtherPropperties();
}

void IconButton::setFrame(int frameIndex) {
    AbstractTextButton::setFrame(frameIndex);
    if (iconFrameChange)
        DisplayUtils::setFrame(icon_, frameIndex);
}

void IconButton::addChildren() {
    AbstractTextButton::addChildren();
    // This runs at every redraw, so adding the icon last keeps it on top of what the base class
    // has just stacked.
    if (icon_)
        addChild(icon_);
}

void IconButton::onProppertiesUpdate() {
    // The base class goes first, so the icon is placed against parts that are already up to date.
    AbstractTextButton::onProppertiesUpdate();
    if (hasChangedAny({P_width, P_height, P_iconInnerRect, P_icon}))
        updataOtherPropperties();
}

void IconButton::updataOtherPropperties() {
    if (autoCenter_)
        autoDisplayCenter();
    else
        updateIconPos();
}

void IconButton::updateIconPos() {
    // The rule is applied to the button's logical size, not to the measured size of its
    // background.
    if (icon_)
        DisplayUtils::layoutDisplayWithInnerRect(*icon_, iconInnerRect_, rt::toInt(width_),
                                                 rt::toInt(height_));
}

void IconButton::autoDisplayCenter() {
    // An icon that is no bitmap, or a background without an area, leaves the icon where it was.
    if (!icon_.as<rt::Bitmap>() || !backgound_ || backgound_->width() <= 0 || backgound_->height() <= 0)
        return;
    // The scale is reset before measuring, so the icon's own size counts.
    icon_->setScale(1);
    backgound_->setPosition(0, 0);
    const QPointF room(backgound_->width() - icon_->width(), backgound_->height() - icon_->height());
    // A 100 by 40 background and a 30 by 20 icon leave room of 70 by 20; half of it plus an offset
    // of (5, 0) gives (40, 10). An icon wider than the background gets a negative x and overhangs
    // both sides equally.
    icon_->setPosition(room / 2 + offSet_);
}

void IconButton::dispose() {
    // The base version takes the button off its parent, which may hold the last other reference to
    // it.
    const rt::Ref keepAlive = this;
    ObjectUtils::release(icon_);
    AbstractTextButton::dispose();
}

} // namespace framework
