#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/WeakMap.h"

namespace rt {

class DisplayObject;
class MovieClip;

/// The service that runs frames: clips advance, then come "enterFrame", the frame scripts and "exitFrame".
/// It knows only the objects that take part, and keeps none of them alive.
class FrameClock final : public Object {
public:
    static constexpr double defaultRate = 30;

    double rate() const { return rate_; }
    void setRate(double framesPerSecond);
    /// How many frames have begun.
    qint64 frameCount() const { return frameCount_; }

    /// Called at the end of each frame, which is when the host paints.
    void setAfterFrame(std::function<void()> action) { afterFrame_ = std::move(action); }

    /// Ignores the types that are no frame events.
    void addListener(DisplayObject& object, const QString& type);
    /// For a clip that plays, or that has a script to run.
    void addClip(MovieClip& clip);

private:
    using Audience = WeakMap<DisplayObject, bool>;

    void construct() override;
    void sever() override;
    void scheduleNext();
    void runFrame();
    void broadcast(Audience& audience, const QString& type);

    double rate_ = defaultRate;
    /// Kept with its fraction, so that the rate holds although timers count whole milliseconds.
    double lastDue_ = 0;
    qint64 frameCount_ = 0;
    Task next_;
    Audience entering_;
    Audience exiting_;
    WeakMap<MovieClip, bool> clips_;
    std::function<void()> afterFrame_;
};

} // namespace rt
