/*
 * Passes calls between the app and its hosting page, and keeps the callbacks that the page may run
 * by name. The page is looked up anew for each call.
 */
#include "runtime/device/PageBridge.h"

#include "runtime/core/Domain.h"
#include "runtime/device/Device.h"

namespace rt {

bool PageBridge::isAvailable() const {
    return deviceOf(*this).page() != nullptr;
}

Value PageBridge::callPage(const QString& function, const Arguments& arguments) {
    HostPage* page = deviceOf(*this).page();
    try {
        return page ? page->call(function, arguments) : Value();
    } catch (const Error&) {
        return {};
    }
}

void PageBridge::sendCommand(const QString& name, const QString& argument) {
    if (HostPage* page = deviceOf(*this).page())
        page->command(name, argument);
}

void PageBridge::addCallback(const QString& name, Callback<void()> callback) {
    HostPage* page = deviceOf(*this).page();
    if (!page || !callback)
        return;
    // Stored before the name is exposed, so that a page which answers at once finds it.
    callbacks_.insert(name, std::move(callback));
    page->expose(name);
}

bool PageBridge::answer(const QString& name) {
    // This is a copy, so the callback may replace its own entry while it runs.
    const Callback<void()> callback = callbacks_.value(name);
    if (callback)
        callback.receiver()->domain().guard(callback);
    return bool(callback);
}

void PageBridge::forgetClosedDomains() {
    // Once removed, such a name makes answer() return false.
    callbacks_.removeIf([](const auto& entry) { return entry.value().receiver()->isSilenced(); });
}

} // namespace rt
