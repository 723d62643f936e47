#pragma once

#include <QSocketNotifier>

#include <functional>

namespace rt {

/// Turns SIGTERM, SIGINT and SIGHUP into a call from the event loop. A second such signal kills the process
/// as usual. There can be one watch at a time.
class TerminationWatch {
public:
    explicit TerminationWatch(std::function<void()> asked);
    ~TerminationWatch();

private:
    QSocketNotifier notifier_;
};

} // namespace rt
