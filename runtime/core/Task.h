#pragma once

#include <memory>

namespace rt {

/// A handle on a call that the Scheduler will make, once or repeatedly. Dropping the handle cancels nothing.
class Task {
public:
    Task() = default;

    /// True until the call begins; for a repeating call, until it is cancelled.
    bool isPending() const { return !entry_.expired(); }
    /// Harmless when nothing is pending.
    void cancel();

private:
    friend class Scheduler;
    struct Entry;

    explicit Task(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

    std::weak_ptr<Entry> entry_;
};

} // namespace rt
