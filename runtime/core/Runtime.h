#pragma once

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"

#include <QStringList>

namespace rt {

class Device;
class Transport;

/// What the host, or a test, puts under the runtime. It must outlive the Runtime.
struct Platform {
    Clock& clock;
    Device& device;
    Transport& transport;
    /// The read-only files that ship with the app.
    QString packageDirectory;
    /// The app's private storage.
    QString dataDirectory;
    /// Whether the storage waits for the disk within each call, as tests want, rather than on a thread.
    bool writesInline = false;
};

/// One run of the app: the scheduler, the class domains and, as singletons of a domain of its own, the
/// services (stage, storage, tweens and so on).
class Runtime {
public:
    explicit Runtime(Platform platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Platform& platform() const { return platform_; }
    const Clock& clock() const { return platform_.clock; }
    Scheduler& scheduler() { return scheduler_; }

    Domain& systemDomain() { return *systemDomain_; }
    /// A root domain that knows only the runtime's own classes. It lasts until it is closed.
    Ref<Domain> createDomain();

    template <class T>
    T& service() {
        return systemDomain_->singleton<T>();
    }

    /// Receives the uncaught errors that no hook has cancelled. By default they go to the debug output.
    void setUnhandledErrorReport(std::function<void(const Error&)> report) { report_ = std::move(report); }

    /// Closes every domain and frees what it can. Answers the classes of the objects that are still alive.
    QStringList shutDown();

private:
    friend class Domain;

    void track(Domain& domain);
    std::vector<Ref<Domain>> livingDomains();
    void takeApartLater(Domain& domain);
    void takeApart(Domain& domain);
    void reportUnhandled(const Error& error) const;

    Platform platform_;
    Scheduler scheduler_;
    std::vector<Weak<Domain>> domains_;
    std::vector<Ref<Domain>> roots_;
    Ref<Domain> systemDomain_;
    Ref<Object> caretaker_;
    std::function<void(const Error&)> report_;
    bool isReportingError_ = false;
};

} // namespace rt
