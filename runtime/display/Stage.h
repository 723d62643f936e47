#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/StageQuality.h"

namespace rt {

enum class StageScaleMode { ShowAll, NoScale };
enum class StageAlign { Center, TopLeft };
enum class StageOrientation { Default, RotatedRight, RotatedLeft, UpsideDown };

template <>
struct EnumNames<StageScaleMode> {
    static constexpr std::array names{"showAll", "noScale"};
};

template <>
struct EnumNames<StageAlign> {
    static constexpr std::array names{"", "TL"};
};

template <>
struct EnumNames<StageOrientation> {
    static constexpr std::array names{"default", "rotatedRight", "rotatedLeft", "upsideDown"};
};

/// The top of the display tree and its way into the window: `service<Stage>()`. Frames run once it exists.
class Stage final : public DisplayObjectContainer {
public:
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
    static constexpr QSize nominalSize{1200, 600};

    /// A switch dispatches "resize" before it returns.
    StageScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(StageScaleMode mode);
    StageAlign align() const { return align_; }
    void setAlign(StageAlign align) { align_ = align; }

    /// The nominal size while the stage is scaled. Unscaled, the size of the window in pixels. A source
    /// rectangle's size stands in for that of a window that has never been resized, as on a phone; a resized
    /// one always tells its own, or nobody could learn it. "resize" is dispatched whenever it changes.
    QSize stageSize() const;
    int stageWidth() const { return stageSize().width(); }
    int stageHeight() const { return stageSize().height(); }
    int fullScreenWidth() const { return fullScreenSize_.width(); }
    int fullScreenHeight() const { return fullScreenSize_.height(); }
    double contentsScaleFactor() const { return 1; }
    QString displayState() const { return "normal"; }
    StageOrientation orientation() const { return orientation_; }

    /// The part of the stage that fills the window. It is drawn at one pixel per unit and then stretched. An
    /// empty or oversized rectangle throws an Error.
    const std::optional<QRectF>& fullScreenSourceRect() const { return sourceRect_; }
    void setFullScreenSourceRect(const std::optional<QRectF>& area);

    StageQuality quality() const { return quality_; }
    void setQuality(StageQuality quality) { quality_ = quality; }
    /// 0xRRGGBB.
    unsigned color() const { return color_; }
    void setColor(unsigned rgb) { color_ = rgb; }
    double frameRate() const;
    void setFrameRate(double framesPerSecond);

    /// Not kept alive, and lost when its object leaves the stage. A change dispatches FocusEvents.
    Ref<InteractiveObject> focus() const { return focus_.lock(); }
    void setFocus(const Ref<InteractiveObject>& object);
    bool stageFocusRect() const { return stageFocusRect_; }
    void setStageFocusRect(bool shown) { stageFocusRect_ = shown; }

    /// Who takes the mouse at a point of the stage: the stage itself when nobody else does.
    Ref<InteractiveObject> mouseTargetAt(QPointF point);

    // What the host tells and asks.
    QSize windowSize() const { return windowSize_; }
    void setWindowSize(QSize pixels);
    void setFullScreenSize(QSize pixels) { fullScreenSize_ = pixels; }
    /// A change dispatches `ORIENTATION_CHANGE`.
    void setOrientation(StageOrientation orientation);
    /// In the stage's coordinates.
    QPointF pointerPosition() const { return pointer_; }
    void setPointerPosition(QPointF point) { pointer_ = point; }
    QTransform stageToWindow() const;
    QTransform windowToStage() const { return stageToWindow().inverted(); }

private:
    void construct() override;
    void announceResizeFrom(QSize before);

    StageScaleMode scaleMode_ = StageScaleMode::ShowAll;
    StageAlign align_ = StageAlign::Center;
    StageOrientation orientation_ = StageOrientation::Default;
    StageQuality quality_ = StageQuality::High;
    QSize windowSize_ = nominalSize;
    bool windowKnown_ = false;
    bool windowResized_ = false;
    QSize fullScreenSize_ = nominalSize;
    std::optional<QRectF> sourceRect_;
    unsigned color_ = 0x000000;
    Weak<InteractiveObject> focus_;
    bool stageFocusRect_ = true;
    QPointF pointer_;
};

} // namespace rt
