/*
 * Draws a button from a background, a list of filters for the frames and an optional hit shape.
 * Setters mostly store a value and report a property; the redraw then stretches the background,
 * takes its size, rotates it, rebuilds the hit shape and applies the frame, in that order. The
 * current frame is kept in a field, so a background that arrives later shows it too. Pointer
 * listeners are attached in construct and removed in dispose.
 */
#include "framework/ui/controls/BaseButton.h"

#include "framework/CodeUnit.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/controls/ControlParts.h"
#include "framework/utils/DisplayUtils.h"
#include "framework/utils/PNGHitAreaFactory.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Filters.h"

namespace framework {

namespace {

constexpr unsigned opaqueWhite = 0xFFFFFFFF;

const auto registration =
    rt::defineClass<BaseButton, Component>(codeUnit, "com.fennick.ui.controls.BaseButton")
        .constructor()
        .constant("P_backStyle", BaseButton::P_backStyle)
        .constant("P_backgoundRotation", BaseButton::P_backgoundRotation)
        .constant("P_pressEnable", BaseButton::P_pressEnable)
        .constant("P_transparentEnable", BaseButton::P_transparentEnable)
        .constant("P_autoSizeAble", BaseButton::P_autoSizeAble)
        .property("autoSizeAble", &BaseButton::autoSizeAble, &BaseButton::setAutoSizeAble)
        .property("backStyle", &BaseButton::backStyle, &BaseButton::setBackStyle)
        .property("backgound", &BaseButton::backgound, &BaseButton::setBackgound)
        .property("backgoundRotation", nullptr, &BaseButton::setBackgoundRotation)
        .property("transparentEnable", &BaseButton::transparentEnable, &BaseButton::setTransparentEnable)
        .property("filterString", &BaseButton::filterString, &BaseButton::setFilterString)
        .property("frameFilter", &BaseButton::frameFilter, &BaseButton::setFrameFilter)
        .property("enable", &BaseButton::enable, &BaseButton::setEnable)
        .property("displacement", &BaseButton::displacement, &BaseButton::setDisplacement)
        .property("pressEnable", &BaseButton::pressEnable, &BaseButton::setPressEnable)
        .property("delayClick", nullptr, &BaseButton::setDelayClick)
        .property("delayClickTime", nullptr, &BaseButton::setDelayClickTime)
        .method("setFrame", &BaseButton::setFrame);

// A Component is asked for the size it is drawn at, other objects for their plain width and
// height. The object must not be null.
QSizeF displayedSizeOf(const rt::Ref<rt::DisplayObject>& object) {
    if (const auto component = object.as<Component>())
        return {component->displayWidth(), component->displayHeight()};
    return {object->width(), object->height()};
}

} // namespace

void BaseButton::construct() {
    Component::construct();
    addEvent();
}

void BaseButton::init() {
    Component::init();
    // With the children out of the way, the button itself is the target of mouse events, which
    // onMouseup relies on when it compares the target with this.
    setMouseChildren(false);
    setButtonMode(true);
}

void BaseButton::setBackStyle(const QString& stylename) {
    if (!storeIfNew(backStyle_, stylename))
        return;
    setBackgound(partFromStyle(*this, stylename));
    onPropertiesChanged(P_backStyle);
}

void BaseButton::setBackgound(const rt::Ref<rt::DisplayObject>& background) {
    if (replacePart(backgound_, background))
        onPropertiesChanged(P_backStyle);
}

void BaseButton::setFilterString(const QString& filters) {
    if (storeIfNew(filterString_, filters))
        setFrameFilter(singleton<ComponentFactory>().creatFrameFilters(filters));
}

void BaseButton::setFrame(int frameIndex) {
    currentFrame_ = frameIndex;
    DisplayUtils::setFrame(backgound_, frameIndex);
    // Frames count from 1 and the list from 0, so frame 3 takes entry 2. With a list of two
    // entries, frame 3 leaves the filters as they are.
    if (frameIndex >= 1 && frameIndex <= std::ssize(frameFilter_))
        setFilters(frameFilter_[frameIndex - 1]);
}

void BaseButton::addChildren() {
    Component::addChildren();
    if (backgound_)
        addChild(backgound_);
}

void BaseButton::onProppertiesUpdate() {
    Component::onProppertiesUpdate();
    if (pressEnable_ && hasChanged(P_pressEnable)) {
        const auto& settings = singleton<ComponentSetting>();
        repeatTimes_ = {settings.BUTTON_PRESS_START_TIME, settings.BUTTON_PRESS_STEP_TIME};
    }
    // Stretching comes before taking the size, so a size set together with a new background wins:
    // a bitmap 60 wide on a button set to 100 is stretched to 100, and 100 is read back.
    if (hasChangedAny({P_width, P_height}))
        stretchBackground();
    if (autoSizeAble_ && hasChanged(P_backStyle))
        takeBackgroundSize();
    if (hasChanged(P_backgoundRotation))
        rotateBackground();
    // Must follow the rotation, because adaptHitArea copies the position that rotateBackground may
    // have changed.
    if (hasChangedAny({P_width, P_height, P_backStyle, P_backgoundRotation, P_transparentEnable}))
        drawHitArea();
    // Comes last, so that a background set since the previous redraw also shows the current frame.
    setFrame(currentFrame_);
}

void BaseButton::stretchBackground() {
    if (!backgound_)
        return;
    backgound_->setWidth(width_);
    backgound_->setHeight(height_);
}

void BaseButton::takeBackgroundSize() {
    // An empty background must not shrink the button to nothing. One that is 40 by 0 still counts,
    // since both sides have to be zero or less to be refused.
    if (!backgound_ || (backgound_->width() <= 0 && backgound_->height() <= 0))
        return;
    width_ = backgound_->width();
    height_ = backgound_->height();
}

void BaseButton::rotateBackground() {
    if (!backgound_)
        return;
    backgound_->setRotation(backgoundRotation_);
    // A new background is not a child yet, so its box is taken through its own matrix.
    const QRectF box = backgound_->matrix().mapRect(backgound_->getBounds());
    // Brings the top left corner of the rotated box to 0,0. A background of 100 by 20 with its
    // origin at its top left corner, standing at 0,0 and turned by 90 degrees, covers x from -20
    // to 0, so it moves to 20,0. The box includes the present position, so the result does not
    // depend on where the background stood.
    backgound_->setPosition(backgound_->position() - box.topLeft());
}

void BaseButton::drawHitArea() {
    // Clears the hit area only if it is the button's own shape, so one set from elsewhere stays
    // while transparentEnable is off.
    if (hitShape_ && hitArea() == hitShape_)
        setHitArea(nullptr);
    ObjectUtils::release(hitShape_);
    const auto picture = transparentEnable_ ? getBitmap() : nullptr;
    if (!picture)
        return;
    hitShape_ = PNGHitAreaFactory::drawHitArea(*picture);
    setHitArea(hitShape_);
    // The shape becomes a child so that it moves with the button; alpha 0 keeps it out of sight.
    hitShape_->setAlpha(0);
    adaptHitArea();
    addChild(hitShape_);
}

void BaseButton::adaptHitArea() {
    if (hitShape_ && backgound_)
        hitShape_->setPosition(backgound_->position());
}

// The result can be the background itself rather than a copy, so callers must neither change it
// nor dispose of it.
rt::Ref<rt::Bitmap> BaseButton::getBitmap() {
    const QSizeF size = backgound_ ? displayedSizeOf(backgound_) : QSizeF();
    // Keeps out sizes that would leave no whole pixel: 0.6 by 20 gives no picture, 1 by 20 does.
    if (size.width() < 1 || size.height() < 1)
        return nullptr;
    if (const auto bitmap = backgound_.as<rt::Bitmap>())
        return bitmap;
    const auto copy =
        make<rt::BitmapData>(rt::toInt(size.width()), rt::toInt(size.height()), true, opaqueWhite);
    copy->draw(*backgound_);
    return make<rt::Bitmap>(copy);
}

void BaseButton::dispose() {
    // Keeps the button alive to the end of this method, even if a step below drops the last other
    // reference.
    const rt::Ref keepAlive = this;
    removeEvent();
    if (backgound_)
        backgound_->setFilters({});
    ObjectUtils::release(backgound_);
    ObjectUtils::release(hitShape_);
    frameFilter_.clear();
    // onMousedown tests this value, so no repetition can start from here on.
    repeatTimes_.reset();
    Component::dispose();
}

} // namespace framework
