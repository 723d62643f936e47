#pragma once

#include <QDateTime>

namespace rt {

using Millis = qint64;

/// The source of all time. The host supplies the system's; tests supply one that they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started; never goes back.
    virtual Millis now() const = 0;
    /// The local date and time.
    virtual QDateTime wallTime() const = 0;
};

} // namespace rt
