/*
 * Keeps one timer pending and runs a frame whenever it fires. Each firing settles `lastDue_`,
 * books the next one from it and only then runs the frame. Listeners and clips are held weakly,
 * and a frame drops those that no longer take part.
 */
#include "runtime/display/FrameClock.h"

#include "runtime/core/Domain.h"
#include "runtime/display/MovieClip.h"

namespace rt {

namespace {
constexpr double slowestRate = 0.01;
constexpr double fastestRate = 1000;
} // namespace

void FrameClock::construct() {
    lastDue_ = static_cast<double>(now());
    scheduleNext();
}

void FrameClock::sever() {
    afterFrame_ = nullptr;
}

void FrameClock::setRate(double framesPerSecond) {
    // NaN would pass through the clamp unchanged.
    if (std::isnan(framesPerSecond) || framesPerSecond == rate_)
        return;
    rate_ = std::clamp(framesPerSecond, slowestRate, fastestRate);
    scheduleNext();
}

void FrameClock::addListener(DisplayObject& object, const QString& type) {
    if (type == Event::ENTER_FRAME)
        entering_[object] = true;
    else if (type == Event::EXIT_FRAME)
        exiting_[object] = true;
}

void FrameClock::addClip(MovieClip& clip) {
    clips_[clip] = true;
}

void FrameClock::scheduleNext() {
    constexpr double roundingSlack = 1e-6;
    const double period = 1000 / rate_;
    const double due = lastDue_ + period;
    next_.cancel();
    // Rounding up keeps a frame from coming early; the slack keeps a due time of 100.0000000001
    // from waiting until 101.
    const auto dueMillis = static_cast<Millis>(std::ceil(due - roundingSlack));
    next_ = after(std::max<Millis>(dueMillis - now(), 0), [this, due, period] {
        // Frames that were missed are not made up for.
        const auto time = static_cast<double>(now());
        // A small delay keeps the fractional beat; a delay of a whole period or more restarts it
        // from now.
        lastDue_ = time - due < period ? due : time;
        scheduleNext();
        runFrame();
    });
}

void FrameClock::runFrame() {
    ++frameCount_;
    for (const auto& clip : clips_.keys()) {
        if (!clip->isSilenced())
            clip->domain().guard([&] { clip->advance(); });
    }
    broadcast(entering_, Event::ENTER_FRAME);
    for (const auto& clip : clips_.keys()) {
        clip->runPendingScript();
        // Checked after the script has run, since that may start the clip or queue another script.
        if (clip->isSilenced() || !(clip->playing_ || clip->scriptPending_))
            clips_.remove(*clip);
    }
    broadcast(exiting_, Event::EXIT_FRAME);
    // The copy keeps the action alive even if it replaces itself.
    if (const auto action = afterFrame_)
        action();
}

void FrameClock::broadcast(Audience& audience, const QString& type) {
    const auto event = make<Event>(type);
    for (const auto& object : audience.keys()) {
        if (object->hasEventListener(type))
            object->deliver(event);
        else
            audience.remove(*object);
    }
}

} // namespace rt
