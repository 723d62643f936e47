/*
 * Starts, tracks and ends the domains. roots_ owns the root domains, while domains_ watches every
 * tracked one weakly, so that the living can be told of a closure without being kept alive by the
 * list. Taking a domain apart normally waits for a timer, so that it does not happen beneath
 * running calls; shutDown does it directly.
 */
#include "runtime/core/Runtime.h"

#include <QDebug>

namespace rt {

namespace {

/// Owns the runtime's own timers.
class Caretaker final : public Object {};

} // namespace

// Members are initialized in the order of their declaration. createDomain fills domains_ and
// roots_, so both must stay declared before systemDomain_, and caretaker_ after it.
Runtime::Runtime(Platform platform)
    : platform_(std::move(platform)), scheduler_(platform_.clock), systemDomain_(createDomain()),
      caretaker_(systemDomain_->make<Caretaker>()) {}

Runtime::~Runtime() {
    shutDown();
}

Ref<Domain> Runtime::createDomain() {
    const auto domain = Ref<Domain>::adopt(new Domain(*this, nullptr));
    domain->defineUnit(runtimeUnit);
    roots_.push_back(domain);
    track(*domain);
    return domain;
}

void Runtime::track(Domain& domain) {
    std::erase_if(domains_, [](const Weak<Domain>& known) { return !known; });
    domains_.emplace_back(&domain);
}

// The strong references keep each domain alive while the caller walks the result, whatever happens
// to domains_ meanwhile.
std::vector<Ref<Domain>> Runtime::livingDomains() {
    std::vector<Ref<Domain>> living;
    for (const auto& domain : domains_) {
        if (domain)
            living.push_back(domain.lock());
    }
    return living;
}

void Runtime::takeApartLater(Domain& domain) {
    // The timer belongs to the caretaker in the system domain, since one owned by the closed
    // domain would be silenced with it. The captured Ref keeps that domain until its turn.
    scheduler_.after(*caretaker_, 0, [this, closed = Ref(&domain)] { takeApart(*closed); });
}

void Runtime::takeApart(Domain& domain) {
    scheduler_.forgetClosedDomains();
    domain.takeApart();
    std::erase(roots_, &domain);
    for (const auto& other : livingDomains()) {
        if (!other->isClosed())
            other->forgetClosedDomains();
    }
}

// The destructor calls this again after an explicit call; with no roots left, the loop is then
// skipped.
QStringList Runtime::shutDown() {
    scheduler_.setWakeUp({});
    // Newest first: games go before the launcher that holds them, and the services last.
    while (!roots_.empty()) {
        // takeApart erases the domain from roots_, which moves the loop on, so this reference has
        // to hold it until the call returns.
        const Ref<Domain> domain = roots_.back();
        if (!domain->isClosed())
            domain->markClosed();
        takeApart(*domain);
    }
    // Let go before the count, so that this reference does not make the caretaker a survivor.
    caretaker_ = nullptr;

    QStringList survivors;
    for (const auto& domain : livingDomains()) {
        for (const auto& object : domain->objects()) {
            const Object& survivor = *object;
            survivors << format("{} ({})", survivor.qualifiedClassName(), typeid(survivor).name());
        }
    }
    return survivors;
}

void Runtime::reportUnhandled(const Error& error) const {
    if (report_)
        report_(error);
    else
        qWarning().noquote() << "Uncaught:" << error.what();
}

} // namespace rt
