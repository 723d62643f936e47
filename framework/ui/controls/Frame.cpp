/*
 * Lays out a window from a background, a content container, a title, a drag area and a close
 * button. Setters store a value or a part and report a property; the redraw then lays out what the
 * reported properties affect, passes the enabled state to the close button and brings the
 * listeners up to date. Background, title and close button may be missing and are tested before
 * use, while the container and the drag area exist from init on. Disposal gives up focus, drag and
 * listeners before it releases the parts.
 */
#include "framework/ui/controls/Frame.h"

#include "framework/CodeUnit.h"
#include "framework/ui/controls/ControlParts.h"
#include "framework/utils/DisplayUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"

namespace framework {

namespace {
// The static members belong to the FrameStatics singleton rather than to Frame, which is why
// dispose reports the closing of a window there.
const auto registration =
    rt::defineClass<Frame, Component>(codeUnit, "com.fennick.ui.controls.Frame")
        .constructor()
        .constant("P_backgound", Frame::P_backgound)
        .constant("P_closeButton", Frame::P_closeButton)
        .constant("P_closeButton_Enable", Frame::P_closeButton_Enable)
        .constant("P_closeInnerRect", Frame::P_closeInnerRect)
        .constant("P_containerX", Frame::P_containerX)
        .constant("P_containerY", Frame::P_containerY)
        .constant("P_disposeChildren", Frame::P_disposeChildren)
        .constant("P_moveEnable", Frame::P_moveEnable)
        .constant("P_moveInnerRect", Frame::P_moveInnerRect)
        .constant("P_title", Frame::P_title)
        .constant("P_titleText", Frame::P_titleText)
        .constant("P_titleOuterRectPos", Frame::P_titleOuterRectPos)
        .constant("P_escEnable", Frame::P_escEnable)
        .constant("P_enterEnable", Frame::P_enterEnable)
        .staticField("closeSoundFunc", &FrameStatics::closeSoundFunc)
        .staticField("submitSoundFunc", &FrameStatics::submitSoundFunc)
        .staticProperty("hasOpenFrame", &FrameStatics::hasOpenFrame, &FrameStatics::setHasOpenFrame)
        .field("frameType", &Frame::frameType)
        .property("backStyle", &Frame::backStyle, &Frame::setBackStyle)
        .property("backgound", nullptr, &Frame::setBackgound)
        .property("containerX", &Frame::containerX, &Frame::setContainerX)
        .property("containerY", &Frame::containerY, &Frame::setContainerY)
        .property("disposeChildren", &Frame::disposeChildren, &Frame::setDisposeChildren)
        .property("titleStyle", &Frame::titleStyle, &Frame::setTitleStyle)
        .property("title", nullptr, &Frame::setTitle)
        .property("titleText", &Frame::titleText, &Frame::setTitleText)
        .property("titleOuterRectPosString", &Frame::titleOuterRectPosString,
                  &Frame::setTitleOuterRectPosString)
        .property("moveInnerRectString", &Frame::moveInnerRectString, &Frame::setMoveInnerRectString)
        .property("moveEnable", nullptr, &Frame::setMoveEnable)
        .property("closestyle", &Frame::closestyle, &Frame::setClosestyle)
        .property("closeButton", &Frame::closeButton, &Frame::setCloseButton)
        .property("closeInnerRectString", &Frame::closeInnerRectString, &Frame::setCloseInnerRectString)
        .property("closeButtonEnable", &Frame::closeButtonEnable, &Frame::setCloseButtonEnable)
        .property("escEnable", &Frame::escEnable, &Frame::setEscEnable)
        .property("enterEnable", &Frame::enterEnable, &Frame::setEnterEnable)
        .method("addToContent", &Frame::addToContent)
        .method("addToContentAt", &Frame::addToContentAt);
} // namespace

// Both listeners stay for the window's whole life, whatever its properties say, and are taken off
// again in dispose.
void Frame::construct() {
    Component::construct();
    addEventListener(rt::Event::ADDED_TO_STAGE, {this, &Frame::onAddToStage});
    addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &Frame::onMouseClickSetFocus});
}

// Makes the two parts that no style supplies. They come before the base class's init because the
// layout and dispose use them without a null test.
void Frame::init() {
    // The launcher's touch assistance passes over these two because they are plain sprites.
    container_ = make<rt::Sprite>();
    moveRect_ = make<rt::Sprite>();
    Component::init();
}

void Frame::setBackStyle(const QString& stylename) {
    if (storeIfNew(backStyle_, stylename))
        setBackgound(partFromStyle(*this, stylename));
}

void Frame::setBackgound(const rt::Ref<rt::DisplayObject>& background) {
    if (!replacePart(backgound_, background))
        return;
    // Lets a press on the bare background reach the window by bubbling, where the MOUSE_DOWN
    // listener from construct handles it.
    if (const auto interactive = backgound_.as<rt::InteractiveObject>())
        interactive->setMouseEnabled(true);
    onPropertiesChanged(P_backgound);
}

void Frame::setTitleStyle(const QString& stylename) {
    if (storeIfNew(titleStyle_, stylename))
        setTitle(partFromStyle<rt::TextField>(*this, stylename));
}

void Frame::setTitle(const rt::Ref<rt::TextField>& title) {
    if (replacePart(title_, title))
        onPropertiesChanged(P_title);
}

void Frame::setTitleOuterRectPosString(const QString& numbers) {
    // The text is kept beside the rule made from it, so setting the same numbers again costs
    // neither a new rule nor a new layout.
    if (storeIfNew(titleOuterRectPosString_, numbers))
        change(titleOuterRectPos_, layoutRuleFrom<OuterRectPos>(*this, numbers), P_titleOuterRectPos);
}

void Frame::setMoveInnerRectString(const QString& numbers) {
    if (storeIfNew(moveInnerRectString_, numbers))
        change(moveInnerRect_, layoutRuleFrom<InnerRectangle>(*this, numbers), P_moveInnerRect);
}

void Frame::setClosestyle(const QString& stylename) {
    if (storeIfNew(closestyle_, stylename))
        setCloseButton(partFromStyle<BaseButton>(*this, stylename));
}

// Does not go through replacePart like the other parts, because the old button's click listener
// has to come off before the button is released.
void Frame::setCloseButton(const rt::Ref<BaseButton>& button) {
    if (button == closeButton_)
        return;
    releaseCloseButton();
    closeButton_ = button;
    onPropertiesChanged(P_closeButton);
}

void Frame::setCloseInnerRectString(const QString& numbers) {
    if (storeIfNew(closeInnerRectString_, numbers))
        change(closeInnerRect_, layoutRuleFrom<InnerRectangle>(*this, numbers), P_closeInnerRect);
}

// Reports the property even when the value is the same, so setting it again makes the redraw pass
// the state on to the close button once more, for instance after that button was switched
// directly.
void Frame::setCloseButtonEnable(bool enable) {
    closeButtonEnable_ = enable;
    onPropertiesChanged(P_closeButton_Enable);
}

void Frame::addChildren() {
    Component::addChildren();
    using Parts = std::initializer_list<rt::Ref<rt::DisplayObject>>;
    // The order of this list is the stacking order, from bottom to top. The drag area lies above
    // the background and the title so that it gets the press, and the close button lies above the
    // drag area so that it can still be clicked. Missing parts are skipped.
    for (const auto& part : Parts{backgound_, container_, title_, moveRect_, closeButton_}) {
        if (part)
            addChild(part);
    }
}

// The layout runs first and the listeners last, so that they are brought up to date once the
// current parts are in place and the close button has its state.
void Frame::onProppertiesUpdate() {
    Component::onProppertiesUpdate();
    layOutParts();
    if (closeButton_ && hasChanged(P_closeButton_Enable))
        closeButton_->setEnable(closeButtonEnable_);
    updateListeners();
}

void Frame::layOutParts() {
    const bool resized = hasChangedAny({P_width, P_height});
    // A new background brings its own size, so it is stretched to the window even when the
    // window's size has not changed.
    if (backgound_ && (resized || hasChanged(P_backgound))) {
        backgound_->setWidth(width_);
        backgound_->setHeight(height_);
        // The close button is placed by the window's width and height, so it has to move along
        // when these change.
        updateClosePos();
    }
    if (resized || hasChanged(P_moveInnerRect))
        updateMoveRect();
    if (hasChangedAny({P_closeButton, P_closeInnerRect}))
        updateClosePos();
    if (hasChangedAny({P_containerX, P_containerY}))
        updateContainerPos();
    if (resized || hasChangedAny({P_titleOuterRectPos, P_titleText})) {
        // The text goes in before the title is placed, because updateTitlePos measures the field,
        // and a longer text can make it wider.
        if (title_)
            title_->setText(titleText_);
        updateTitlePos();
    }
}

void Frame::updateClosePos() {
    if (closeButton_)
        DisplayUtils::layoutDisplayWithInnerRect(*closeButton_, closeInnerRect_, rt::toInt(width_),
                                                 rt::toInt(height_));
}

void Frame::updateContainerPos() {
    container_->setPosition(containerX_, containerY_);
}

// Draws the area by which the window can be dragged. Without a rule nothing is drawn, and the
// sprite offers no surface to press.
void Frame::updateMoveRect() {
    if (!moveInnerRect_)
        return;
    const QRectF area = moveInnerRect_->getInnerRect(rt::toInt(width_), rt::toInt(height_));
    // A fill with alpha 0 is invisible but still takes the mouse. Clearing first keeps the area of
    // an earlier size from staying active beside the new one.
    moveRect_->graphics().clear().beginFill(0x000000, 0).drawRect(area).endFill();
}

void Frame::updateTitlePos() {
    // Without a rule the title stays where it is.
    if (!title_ || !titleOuterRectPos_)
        return;
    title_->setPosition(titleOuterRectPos_->getPos(rt::toInt(title_->width()), rt::toInt(title_->height()),
                                                   rt::toInt(width_), rt::toInt(height_)));
}

void Frame::releaseCloseButton() {
    // The listener is bound to this window, so it comes off while the reference still names the
    // button; otherwise a button held elsewhere could go on calling the window.
    if (closeButton_)
        closeButton_->removeEventListener(rt::MouseEvent::CLICK, {this, &Frame::onCloseClick});
    ObjectUtils::release(closeButton_);
}

void Frame::dispose() {
    // Releasing the parts or leaving the parent can drop the last other reference, and the steps
    // below still need the window.
    const rt::Ref keepAlive = this;
    // The focus is given up while the window is still whole, and only if the window holds it, so
    // another window keeps its own.
    if (holdsFocus())
        service<rt::Stage>().setFocus(nullptr);
    endDrag();
    removeEventListener(rt::KeyboardEvent::KEY_DOWN, {this, &Frame::onKeyDown});
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &Frame::onMouseClickSetFocus});
    removeEventListener(rt::Event::ADDED_TO_STAGE, {this, &Frame::onAddToStage});
    // A second release must not count another window as closed.
    if (!std::exchange(isReleased_, true))
        singleton<FrameStatics>().setHasOpenFrame(false);

    ObjectUtils::release(backgound_);
    releaseCloseButton();
    ObjectUtils::release(title_);
    // With disposeChildren off, the content is not disposed of here and remains usable by whoever
    // else holds it.
    if (disposeChildren_)
        ObjectUtils::disposeAllChildren(container_);
    // The container is kept, because content that outlives the window stays inside it.
    container_->removeFromParent();
    // The drag sprite is taken apart by hand: its listener points back to this window, so it comes
    // off before the sprite leaves its parent.
    moveRect_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &Frame::onFrameMoveStart});
    moveRect_->removeFromParent();
    Component::dispose();
}

} // namespace framework
