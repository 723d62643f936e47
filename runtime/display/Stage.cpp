/*
 * Holds the state that ties the display tree to its window: size, scaling, orientation and focus.
 * Setters store the new value before they dispatch an event, so listeners already see the new
 * state. The window size and source rectangle setters compare stageSize before and after, and stay
 * silent when it comes out the same. stageToWindow computes its transform afresh from the same
 * fields, and the frame rate lives in FrameClock.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/FrameClock.h"
#include "runtime/display/HitTest.h"

namespace rt {

namespace {

const auto registration =
    defineClass<Stage, DisplayObjectContainer>(runtimeUnit, "runtime.Stage")
        .property("scaleMode", &Stage::scaleMode, &Stage::setScaleMode)
        .property("align", &Stage::align, &Stage::setAlign)
        .property("stageWidth", &Stage::stageWidth)
        .property("stageHeight", &Stage::stageHeight)
        .property("fullScreenWidth", &Stage::fullScreenWidth)
        .property("fullScreenHeight", &Stage::fullScreenHeight)
        .property("fullScreenSourceRect", &Stage::fullScreenSourceRect, &Stage::setFullScreenSourceRect)
        .property("orientation", &Stage::orientation)
        .property("quality", &Stage::quality, &Stage::setQuality)
        .property("color", &Stage::color, &Stage::setColor)
        .property("frameRate", &Stage::frameRate, &Stage::setFrameRate)
        .property("focus", &Stage::focus, &Stage::setFocus)
        .property("stageFocusRect", &Stage::stageFocusRect, &Stage::setStageFocusRect);

constexpr double longestSourceSide = 8192;

// NaN fails both comparisons in fits, so only the position needs a finiteness test. A side of 8192
// passes, one of 0.5 does not.
bool isDrawable(const QRectF& area) {
    const auto fits = [](double side) { return side >= 1 && side <= longestSourceSide; };
    return std::isfinite(area.x()) && std::isfinite(area.y()) && fits(area.width()) && fits(area.height());
}

} // namespace

void Stage::construct() {
    knowsStage_ = true;
    // Called only so that the clock exists from here on.
    service<FrameClock>();
}

void Stage::setScaleMode(StageScaleMode mode) {
    // Dispatches on any change of mode, even if the stage size stays the same, as in a window of
    // 1200 by 600.
    if (std::exchange(scaleMode_, mode) != mode)
        dispatch(Event::RESIZE);
}

QSize Stage::stageSize() const {
    if (scaleMode_ == StageScaleMode::ShowAll)
        return nominalSize;
    // Unscaled, an 800 by 400 source in a 1600 by 800 window gives 800 by 400 until the window is
    // resized, then the window's size.
    return sourceRect_ && !windowResized_ ? sourceRect_->size().toSize() : windowSize_;
}

void Stage::setFullScreenSourceRect(const std::optional<QRectF>& area) {
    if (area && !isDrawable(*area))
        throw Error("ArgumentError", errors::badArgument, "The source rectangle is empty or too large.");
    const QSize before = stageSize();
    sourceRect_ = area;
    announceResizeFrom(before);
}

void Stage::setWindowSize(QSize pixels) {
    const QSize before = stageSize();
    const QSize former = std::exchange(windowSize_, pixels.expandedTo({0, 0}));
    // The first size reported is no resize, as it only replaces the default. The exchange has to
    // stand first: behind the comparison it would be skipped when the first size equals the
    // default.
    if (std::exchange(windowKnown_, true) && windowSize_ != former)
        windowResized_ = true;
    announceResizeFrom(before);
}

void Stage::announceResizeFrom(QSize before) {
    if (stageSize() != before)
        dispatch(Event::RESIZE);
}

void Stage::setOrientation(StageOrientation orientation) {
    if (std::exchange(orientation_, orientation) != orientation)
        dispatch(ORIENTATION_CHANGE);
}

double Stage::frameRate() const {
    return service<FrameClock>().rate();
}

void Stage::setFrameRate(double framesPerSecond) {
    service<FrameClock>().setRate(framesPerSecond);
}

void Stage::setFocus(const Ref<InteractiveObject>& object) {
    // Holds the object through the dispatches below, in which listeners may change what the
    // argument refers to.
    const Ref<InteractiveObject> next = object;
    const Ref<InteractiveObject> former = focus();
    if (next == former)
        return;
    if (former) {
        // Cleared before the listeners run, so that a focus found afterwards must be one they have
        // set.
        focus_ = nullptr;
        former->focusChanged(false);
        former->dispatch<FocusEvent>(FocusEvent::FOCUS_OUT);
    }
    // A listener that has moved the focus itself has the last word.
    if (next && !focus_) {
        focus_ = next;
        next->focusChanged(true);
        next->dispatch<FocusEvent>(FocusEvent::FOCUS_IN);
    }
}

Ref<InteractiveObject> Stage::mouseTargetAt(QPointF point) {
    InteractiveObject* target = findMouseTarget(*this, point);
    return target ? target : this;
}

QTransform Stage::stageToWindow() const {
    const QSizeF window = windowSize_;
    // The translation applies to a point before the scale does. With a source of 400 by 200 at
    // (100, 50) in an 800 by 400 window, (300, 150) becomes (200, 100) and then (400, 200). Scale
    // mode and alignment play no part.
    if (sourceRect_) {
        return QTransform::fromScale(window.width() / sourceRect_->width(),
                                     window.height() / sourceRect_->height())
            .translate(-sourceRect_->x(), -sourceRect_->y());
    }
    // The smaller ratio keeps the whole stage visible. A window of 1800 by 1200 gives min(1.5, 2)
    // = 1.5, so the stage takes 1800 by 900 and, when centred, has a margin of 150 above and
    // below.
    const double fit = std::min(window.width() / nominalSize.width(), window.height() / nominalSize.height());
    const double scale = scaleMode_ == StageScaleMode::ShowAll ? fit : 1;
    const QSizeF margin =
        align_ == StageAlign::Center ? (window - QSizeF(nominalSize) * scale) / 2 : QSizeF(0, 0);
    // Rounding puts the stage's origin on a whole pixel. An unscaled, centred stage has negative
    // margins in a smaller window: -100 for a width of 1000.
    return {scale, 0, 0, scale, std::round(margin.width()), std::round(margin.height())};
}

} // namespace rt
