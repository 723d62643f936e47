#pragma once

#include <QTimer>

namespace rt {

class Runtime;

/// Gives the scheduler its turns from Qt's event loop, and lets the process sleep in between.
class SchedulerAlarm {
public:
    explicit SchedulerAlarm(Runtime& runtime);
    ~SchedulerAlarm();

private:
    void set();

    Runtime& runtime_;
    QTimer timer_;
};

} // namespace rt
