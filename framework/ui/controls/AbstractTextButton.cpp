/*
 * Adds a text field and a margin rule to the button it derives from. The setters store a value and
 * report a changed property. The redraw then does the work in one pass: it writes the text,
 * measures the field, derives the button's size and fits the background to it. A style name is
 * turned into a field, which replaces the one before.
 */
#include "framework/ui/controls/AbstractTextButton.h"

#include "framework/CodeUnit.h"
#include "framework/geom/LockDirectionTypes.h"
#include "framework/ui/controls/ControlParts.h"
#include "framework/utils/DisplayUtils.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration =
    rt::defineClass<AbstractTextButton, BaseButton>(codeUnit, "com.fennick.ui.controls.AbstractTextButton")
        .constructor()
        .constant("P_backOuterRect", AbstractTextButton::P_backOuterRect)
        .constant("P_text", AbstractTextButton::P_text)
        .constant("P_textField", AbstractTextButton::P_textField)
        .field("enableHtml", &AbstractTextButton::enableHtml)
        .field("textFrameChange", &AbstractTextButton::textFrameChange)
        .property("text", &AbstractTextButton::text, &AbstractTextButton::setText)
        .property("textStyle", &AbstractTextButton::textStyle, &AbstractTextButton::setTextStyle)
        .property("textField", &AbstractTextButton::textField, &AbstractTextButton::setTextField)
        .property("backgoundInnerRectString", &AbstractTextButton::backgoundInnerRectString,
                  &AbstractTextButton::setBackgoundInnerRectString);
} // namespace

void AbstractTextButton::init() {
    // The redraw reads the margins without a null test, so a rule of zeros must exist until a rule
    // text is set.
    margins_ = make<InnerRectangle>(0, 0, 0, 0, LockDirectionTypes::UNLOCK_OUTSIDE);
    BaseButton::init();
}

void AbstractTextButton::setTextStyle(const QString& stylename) {
    if (storeIfNew(textStyle_, stylename))
        setTextField(partFromStyle(*this, stylename));
}

void AbstractTextButton::setTextField(const rt::Ref<rt::DisplayObject>& field) {
    if (replacePart(textField_, field))
        onPropertiesChanged(P_textField);
}

void AbstractTextButton::setBackgoundInnerRectString(const QString& numbers) {
    if (storeIfNew(backgoundInnerRectString_, numbers))
        change(margins_, layoutRuleFrom<InnerRectangle>(*this, numbers), P_backOuterRect);
}

void AbstractTextButton::setFrame(int frameIndex) {
    BaseButton::setFrame(frameIndex);
    if (textFrameChange)
        DisplayUtils::setFrame(textField_, frameIndex);
}

void AbstractTextButton::addChildren() {
    BaseButton::addChildren();
    // Added after the background, so the text lies on top of it.
    if (textField_)
        addChild(textField_);
}

void AbstractTextButton::onProppertiesUpdate() {
    // The base class may take over a new background's size here; with autoSizeAble on, the size
    // computed from the text replaces it below.
    BaseButton::onProppertiesUpdate();
    if (!textField_)
        return;
    // The text goes in before the field is measured, because its width and height can depend on
    // it.
    textField_->set(enableHtml ? "htmlText" : "text", text_);
    if (autoSizeAble()) {
        const QRectF outer =
            margins_->getInnerRect(rt::toInt(textField_->width()), rt::toInt(textField_->height()));
        // Written straight to the fields, so a size found during the redraw is not itself reported
        // as a changed property.
        width_ = outer.width();
        height_ = outer.height();
    }
    // These are the left and top margins: the rule "10,10,4,6,-1" puts the text at 10,4.
    textField_->setPosition(margins_->para1, margins_->para3);
    stretchBackground();
}

void AbstractTextButton::dispose() {
    const rt::Ref keepAlive = this;
    ObjectUtils::release(textField_);
    BaseButton::dispose();
}

} // namespace framework
