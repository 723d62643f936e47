#pragma once

#include "framework/geom/InnerRectangle.h"
#include "framework/ui/controls/BaseButton.h"

namespace framework {

/// A button with a text, around which it sizes itself while `autoSizeAble` is on.
class AbstractTextButton : public BaseButton {
public:
    static constexpr const char* P_backOuterRect = "backOuterRect";
    static constexpr const char* P_text = "text";
    static constexpr const char* P_textField = "textField";

    bool enableHtml = false;
    /// Whether the text field shows the button's visual frame.
    bool textFrameChange = true;

    const QString& text() const { return text_; }
    void setText(const QString& text) { change(text_, text, P_text); }
    const QString& textStyle() const { return textStyle_; }
    void setTextStyle(const QString& stylename);
    /// Any display object that has `text`, or `htmlText`.
    const rt::Ref<rt::DisplayObject>& textField() const { return textField_; }
    void setTextField(const rt::Ref<rt::DisplayObject>& field);
    /// The rule that gives the button's size from the text's: "left,right,top,bottom,-1" for margins.
    const QString& backgoundInnerRectString() const { return backgoundInnerRectString_; }
    void setBackgoundInnerRectString(const QString& numbers);

    void setFrame(int frameIndex) override;
    void dispose() override;

protected:
    void init() override;
    void addChildren() override;
    void onProppertiesUpdate() override;

private:
    QString text_;
    QString textStyle_;
    rt::Ref<rt::DisplayObject> textField_;
    QString backgoundInnerRectString_;
    rt::Ref<InnerRectangle> margins_;
};

} // namespace framework
