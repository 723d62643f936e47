/*
 * Measures running time in milliseconds from its own construction, and reads the calendar time
 * separately.
 */
#pragma once

#include "runtime/core/Clock.h"

#include <QElapsedTimer>

namespace rt {

/// The machine's own time.
class SystemClock final : public Clock {
public:
    SystemClock() { sinceStart_.start(); }

    // Monotonic, so setting the system's date does not disturb it.
    Millis now() const override { return sinceStart_.elapsed(); }
    QDateTime wallTime() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer sinceStart_;
};

} // namespace rt
