#pragma once

#include "runtime/core/Conversions.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

enum class IdleMode { Normal, KeepAwake };

template <>
struct EnumNames<IdleMode> {
    static constexpr std::array names{"normal", "keepAwake"};
};

/// The running app, as a service. Dispatches Event::ACTIVATE, DEACTIVATE and EXITING.
class Application final : public EventDispatcher {
public:
    static constexpr const char* descriptorFile = "descriptor.xml";

    /// One element's text in the package's descriptor, by its path below the root:
    /// "initialWindow/renderMode". Empty for a missing element; throws an Error when the descriptor is
    /// missing or damaged.
    QString descriptorValue(const QString& path) const;

    IdleMode idleMode() const;
    void setIdleMode(IdleMode mode);

    /// Tells the listeners, saves the local data, and ends the process once the current turn is over.
    void exit();
    bool isExiting() const { return isExiting_; }

    /// For the host: the app came to the foreground, or went to the background.
    void activate();
    void deactivate();
    /// For the host: the app is closed from outside. As on a phone, it goes to the background before it
    /// exits.
    void dismiss();

private:
    bool isExiting_ = false;
};

} // namespace rt
