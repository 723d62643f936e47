/*
 * Keeps waiting calls in a map sorted by due time and then by a running number, and makes them on
 * the thread that runs the turn. The queue owns the waiting entries while a Task holds a weak
 * pointer, so a handle goes stale once its entry is gone. An entry remembers its current slot, the
 * key by which cancelling and the dropping of closed domains erase it.
 */
#include "runtime/core/Scheduler.h"

#include "runtime/core/Domain.h"

namespace rt {

struct Task::Entry {
    Scheduler& scheduler;
    Ref<Object> owner;
    Scheduler::Action action;
    std::optional<Millis> period;
    Scheduler::Slot slot{};
};

void Task::cancel() {
    if (const auto entry = entry_.lock())
        entry->scheduler.queue_.erase(entry->slot);
}

Task Scheduler::after(Object& owner, Millis delay, std::function<void()> action) {
    return schedule(owner, std::max<Millis>(delay, 0), std::nullopt, std::move(action));
}

Task Scheduler::every(Object& owner, Millis period, std::function<void()> action) {
    period = std::max<Millis>(period, 1);
    return schedule(owner, period, period, std::move(action));
}

Task Scheduler::schedule(Object& owner, Millis delay, std::optional<Millis> period,
                         std::function<void()> action) {
    if (owner.isSilenced())
        return {};
    const auto entry = std::make_shared<Task::Entry>(
        Task::Entry{*this, &owner, std::make_shared<std::function<void()>>(std::move(action)), period});
    enqueue(entry, clock_.now() + delay);
    // At an equal due time the new entry sorts behind the older ones, so the host is not woken for
    // it.
    if (wakeUp_ && queue_.begin()->second == entry)
        wakeUp_();
    return Task(entry);
}

void Scheduler::enqueue(std::shared_ptr<Task::Entry> entry, Millis due) {
    const Slot slot{due, nextOrder_++};
    entry->slot = slot;
    queue_.emplace(slot, std::move(entry));
}

void Scheduler::runDue() {
    // With the clock at 100 and the next number 7, a call that an action schedules without delay
    // gets slot {100, 7}, which is not below the limit and waits.
    const Slot limit{clock_.now(), nextOrder_};
    while (!queue_.empty() && queue_.begin()->first < limit)
        runFirst();
}

void Scheduler::runFirst() {
    auto entry = std::move(queue_.extract(queue_.begin()).mapped());
    const Ref<Object> owner = entry->owner;
    const Action action = entry->action;
    if (owner->isSilenced())
        return;

    if (entry->period) {
        // After a stall the missed ticks are skipped, not delivered in a burst.
        const Millis onTime = entry->slot.due + *entry->period;
        // Due at 100 with a period of 10, a call made at 105 is next due at 110, and one made at
        // 135 at 145. Queueing comes before the action, so that the action can cancel its own
        // repetition.
        enqueue(entry, onTime > clock_.now() ? onTime : clock_.now() + *entry->period);
    }
    // The entry of a single call dies here, so its Task is no longer pending while the action runs
    // on the copies above.
    entry.reset();
    owner->domain().guard(*action);
}

std::optional<Millis> Scheduler::nextDue() const {
    return queue_.empty() ? std::nullopt : std::optional(queue_.begin()->first.due);
}

void Scheduler::forgetClosedDomains() {
    // The entries die after the walk, because their owners may cancel other tasks as they go.
    std::vector<std::shared_ptr<Task::Entry>> dropped;
    for (const auto& [slot, entry] : queue_) {
        if (entry->owner->isSilenced())
            dropped.push_back(entry);
    }
    for (const auto& entry : dropped)
        queue_.erase(entry->slot);
}

} // namespace rt
