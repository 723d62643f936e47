#pragma once

#include "runtime/core/Runtime.h"
#include "tests/support/VirtualClock.h"

#include <QTemporaryDir>

#include <string>

namespace test {

class TestDevice;
class TestTransport;

/// What the rig does with a fault that it finds at its end. The program defines it: the tests fail the
/// running test, and the fuzz targets stop with a report.
void rigFailure(const std::string& message);

/// The real runtime on a virtual clock, a test device, a test transport and empty temporary directories.
///
/// When the rig ends, the test fails for any uncaught error that it did not take and for any object that is
/// still alive, so declare references after the rig. Tools for one concern (input, screenshots, servers) are
/// separate classes and functions that take the rig.
class Rig {
public:
    /// The storage waits for the disk within each call, unless a benchmark asks for the app's own thread.
    explicit Rig(bool writesInline = true);
    ~Rig();

    rt::Runtime& runtime() { return *runtime_; }
    VirtualClock& clock() { return clock_; }
    TestDevice& device() { return *device_; }
    TestTransport& transport() { return *transport_; }
    QString packageDirectory() const { return directory_.filePath("package"); }
    QString dataDirectory() const { return directory_.filePath("data"); }

    /// A root domain for the test's own objects.
    rt::Domain& domain() { return *domain_; }
    /// A receiver for the test's own listeners and callbacks: `{rig.observer(), [&] { ... }}`.
    rt::Object* observer() { return observer_.get(); }

    template <class T, class... Args>
    rt::Ref<T> make(Args&&... args) {
        return domain_->make<T>(std::forward<Args>(args)...);
    }

    template <class T>
    T& service() {
        return runtime_->service<T>();
    }

    /// Runs everything that falls due in that time, each at its own moment. With 0, what is due now.
    void advance(rt::Millis duration = 0);
    /// Advances until the condition holds. False when it still doesn't after `limit`.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, rt::Millis limit = 60'000);

    /// The uncaught errors that no hook cancelled, as "name #number: message"; they no longer fail the test.
    QStringList takeUncaughtErrors() { return std::exchange(uncaughtErrors_, {}); }

    /// Ends this run as a kill would, and begins another on the same directories, device and transport.
    void restart();

private:
    void start();
    void stop();

    VirtualClock clock_;
    QTemporaryDir directory_;
    std::unique_ptr<TestDevice> device_;
    std::unique_ptr<TestTransport> transport_;
    std::unique_ptr<rt::Runtime> runtime_;
    rt::Ref<rt::Domain> domain_;
    rt::Ref<rt::Object> observer_;
    QStringList uncaughtErrors_;
    bool writesInline_;
};

} // namespace test
