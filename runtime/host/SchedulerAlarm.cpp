/*
 * Keeps a single-shot timer set for the scheduler's next due time, renewed after each run and
 * whenever the scheduler calls its wake-up.
 */
#include "runtime/host/SchedulerAlarm.h"

#include "runtime/core/Runtime.h"

namespace rt {

SchedulerAlarm::SchedulerAlarm(Runtime& runtime) : runtime_(runtime) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] {
        runtime_.scheduler().runDue();
        set();
    });
    runtime_.scheduler().setWakeUp([this] { set(); });
    set();
}

SchedulerAlarm::~SchedulerAlarm() {
    // The callback holds this object, and the runtime outlives it.
    runtime_.scheduler().setWakeUp({});
}

void SchedulerAlarm::set() {
    constexpr Millis longestSleep = std::numeric_limits<int>::max();
    // Overdue work waits 0 milliseconds. Longer waits than an int holds are cut, and the rest is
    // set after waking.
    if (const auto due = runtime_.scheduler().nextDue())
        timer_.start(static_cast<int>(std::clamp<Millis>(*due - runtime_.clock().now(), 0, longestSleep)));
}

} // namespace rt
