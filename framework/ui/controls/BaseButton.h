#pragma once

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/core/Component.h"
#include "runtime/input/MouseEvent.h"

namespace framework {

/// A button that shows its background in four visual frames, each with filters of its own. It shifts while it
/// is pressed, can repeat "change" while it is held, and swallows clicks while disabled or when they come too
/// fast. Setting a part disposes of the previous one.
class BaseButton : public Component {
public:
    static constexpr const char* P_backStyle = "backStyle";
    static constexpr const char* P_backgoundRotation = "backgoundRotation";
    static constexpr const char* P_pressEnable = "pressEnable";
    static constexpr const char* P_transparentEnable = "transparentEnable";
    static constexpr const char* P_autoSizeAble = "autoSizeAble";

    enum VisualFrame { Normal = 1, Over, Pressed, Disabled };

    /// A button reports the size that it is drawn at, though the setters give its logical size.
    double width() const override { return displayWidth(); }
    double height() const override { return displayHeight(); }
    /// Whether the logical size follows a new background.
    bool autoSizeAble() const { return autoSizeAble_; }
    void setAutoSizeAble(bool follow) { change(autoSizeAble_, follow, P_autoSizeAble); }

    const QString& backStyle() const { return backStyle_; }
    void setBackStyle(const QString& stylename);
    const rt::Ref<rt::DisplayObject>& backgound() const { return backgound_; }
    void setBackgound(const rt::Ref<rt::DisplayObject>& background);
    void setBackgoundRotation(int degrees) { change(backgoundRotation_, degrees, P_backgoundRotation); }
    /// Whether only the outline of the background's opaque pixels takes the mouse.
    bool transparentEnable() const { return transparentEnable_; }
    void setTransparentEnable(bool enable) { change(transparentEnable_, enable, P_transparentEnable); }

    const QString& filterString() const { return filterString_; }
    void setFilterString(const QString& filters);
    const FrameFilters& frameFilter() const { return frameFilter_; }
    /// Applied by the next `setFrame`.
    void setFrameFilter(const FrameFilters& filters) { frameFilter_ = filters; }
    /// A frame for which there are no filters keeps those of the frame before.
    virtual void setFrame(int frameIndex);

    bool enable() const { return enable_; }
    void setEnable(bool enable);
    bool displacement() const { return displacement_; }
    void setDisplacement(bool shift) { displacement_ = shift; }
    /// Whether "change" is sent at a press and then repeated for as long as the button is held.
    bool pressEnable() const { return pressEnable_; }
    void setPressEnable(bool repeat) { change(pressEnable_, repeat, P_pressEnable); }
    /// Whether a click that comes within `delayClickTime` of the one before is swallowed.
    void setDelayClick(bool debounce) { delayClick_ = debounce; }
    void setDelayClickTime(int milliseconds) { delayClickTime_ = milliseconds; }

    void dispose() override;

protected:
    void construct() override;
    void init() override;
    void addChildren() override;
    void onProppertiesUpdate() override;

    virtual void onMouseClick(rt::MouseEvent& click);
    virtual void adaptHitArea();
    virtual void addEvent();
    virtual void drawHitArea();
    /// The background as a bitmap; empty when it shows nothing.
    virtual rt::Ref<rt::Bitmap> getBitmap();
    virtual void removeEvent();
    virtual void onMouseRollout(rt::MouseEvent& event);
    virtual void onMouseRollover(rt::MouseEvent& event);
    virtual void onMousedown(rt::MouseEvent& press);
    virtual void onMouseup(rt::MouseEvent& release);

    void stretchBackground();

    rt::Ref<rt::DisplayObject> backgound_;

private:
    struct RepeatTimes {
        rt::Millis start;
        rt::Millis step;
    };

    void takeBackgroundSize();
    void rotateBackground();
    void displace(int steps);
    void startRepeating();

    QString backStyle_;
    int backgoundRotation_ = 0;
    QString filterString_;
    FrameFilters frameFilter_;
    int currentFrame_ = Normal;
    rt::Ref<rt::Sprite> hitShape_;
    /// How many press offsets the button stands from its place: -1, 0 or 1.
    int offsetCount_ = 0;
    /// Fixed by the redraw that follows switching `pressEnable` on.
    std::optional<RepeatTimes> repeatTimes_;
    rt::Task repetition_;
    rt::Millis delayClickTime_ = 200;
    rt::Millis previousClickTime_ = 0;
    bool autoSizeAble_ = true;
    bool transparentEnable_ = false;
    bool enable_ = true;
    bool displacement_ = true;
    bool pressEnable_ = false;
    bool delayClick_ = false;
};

} // namespace framework
