#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Task.h"

#include <functional>
#include <map>
#include <optional>

namespace rt {

class Object;

/// Lets timers, frames and completions take turns on the one thread. Each call is an error boundary, keeps
/// its owner alive while it is pending, and is dropped when its owner's domain closes.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    Task after(Object& owner, Millis delay, std::function<void()> action);
    Task every(Object& owner, Millis period, std::function<void()> action);

    /// Makes the calls that are due, earliest first. Calls scheduled meanwhile wait for the next turn.
    void runDue();
    std::optional<Millis> nextDue() const;

    /// Tells the host that `nextDue` has moved earlier, so that it can set its alarm anew.
    void setWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }

    void forgetClosedDomains();

private:
    friend class Task;

    struct Slot {
        Millis due;
        quint64 order;
        auto operator<=>(const Slot&) const = default;
    };
    using Action = std::shared_ptr<const std::function<void()>>;

    Task schedule(Object& owner, Millis delay, std::optional<Millis> period, std::function<void()> action);
    void enqueue(std::shared_ptr<Task::Entry> entry, Millis due);
    void runFirst();

    const Clock& clock_;
    std::map<Slot, std::shared_ptr<Task::Entry>> queue_;
    quint64 nextOrder_ = 0;
    std::function<void()> wakeUp_;
};

} // namespace rt
