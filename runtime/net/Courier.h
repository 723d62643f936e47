#pragma once

#include "runtime/core/Object.h"

#include <deque>

namespace rt {

/// Brings a transport's news to its handlers through the scheduler. What it has not delivered by the time
/// that it is destroyed is dropped.
class Courier {
public:
    explicit Courier(Object& owner) : owner_(owner) {}
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;

    ~Courier() {
        for (Task& task : tasks_)
            task.cancel();
    }

    /// The arguments and the handler are copied, so the handler may destroy whatever held them.
    template <class Handler, class... Args>
    void post(Millis delay, const Handler& handler, const Args&... arguments) {
        while (!tasks_.empty() && !tasks_.front().isPending())
            tasks_.pop_front();
        tasks_.push_back(owner_.after(delay, [handler, arguments...] { handler(arguments...); }));
    }

private:
    Object& owner_;
    std::deque<Task> tasks_;
};

} // namespace rt
