#pragma once

#include "framework/ui/controls/AbstractTextButton.h"

namespace framework {

/// A button with an icon, which is centred on the background or laid out by an inner rectangle.
class IconButton : public AbstractTextButton {
public:
    static constexpr const char* P_icon = "icon";
    static constexpr const char* P_iconInnerRect = "iconInnerRect";

    /// Whether the icon shows the button's visual frame.
    bool iconFrameChange = true;

    const QString& iconStyle() const { return iconStyle_; }
    void setIconStyle(const QString& stylename);
    const rt::Ref<rt::DisplayObject>& icon() const { return icon_; }
    void setIcon(const rt::Ref<rt::DisplayObject>& icon);
    /// Counts only while `autoCenter` is off.
    const QString& iconInnerRectString() const { return iconInnerRectString_; }
    void setIconInnerRectString(const QString& numbers);

    /// Only a bitmap is centred. These setters place the icon at once, even with an unchanged value.
    bool autoCenter() const { return autoCenter_; }
    void setAutoCenter(bool centre);
    double offSetX() const { return offSet_.x(); }
    void setOffSetX(double offset);
    double offSetY() const { return offSet_.y(); }
    void setOffSetY(double offset);

    void setFrame(int frameIndex) override;
    void dispose() override;

protected:
    void addChildren() override;
    void onProppertiesUpdate() override;

    /// Places the icon in one of the next two ways.
    virtual void updataOtherPropperties();
    virtual void updateIconPos();
    virtual void autoDisplayCenter();

private:
    QString iconStyle_;
    rt::Ref<rt::DisplayObject> icon_;
    QString iconInnerRectString_;
    rt::Ref<InnerRectangle> iconInnerRect_;
    bool autoCenter_ = true;
    QPointF offSet_;
};

} // namespace framework
