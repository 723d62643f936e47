#pragma once

#include "runtime/core/Clock.h"

namespace test {

/// A clock that moves only when it is told to.
class VirtualClock final : public rt::Clock {
public:
    rt::Millis now() const override { return elapsed_; }
    QDateTime wallTime() const override { return appStart_.addMSecs(elapsed_); }

    /// Passes time without running anything, as a stalled thread would.
    void skip(rt::Millis duration) { elapsed_ += duration; }

    /// The app's clock begins anew while the wall clock goes on.
    void restartApp() { appStart_ = appStart_.addMSecs(std::exchange(elapsed_, 0)); }

private:
    QDateTime appStart_{QDate(2030, 5, 17), QTime(9, 5, 0)};
    rt::Millis elapsed_ = 0;
};

} // namespace test
