#pragma once

#include "runtime/core/Object.h"

namespace rt {

/// The service that holds what all requests share.
class HttpSettings final : public Object {
public:
    /// How long a request may go without a sign of life. A change applies to later requests.
    Millis idleTimeout() const { return idleTimeout_; }
    void setIdleTimeout(Millis timeout) { idleTimeout_ = timeout; }

    /// The longest body that a request takes unless it names its own limit. A change applies to later
    /// requests.
    qint64 maxBody() const { return maxBody_; }
    void setMaxBody(qint64 bytes) { maxBody_ = bytes; }

    /// Enough for the largest file of a game: its main movie and its biggest map pictures weigh a few MB to
    /// some 20 MB. Every body is held in memory whole, so a larger one would be worth less than the room it
    /// takes on a phone.
    static constexpr qint64 DOWNLOAD_MAX_BODY = 64 * 1024 * 1024;

private:
    Millis idleTimeout_ = 60'000;
    qint64 maxBody_ = DOWNLOAD_MAX_BODY;
};

} // namespace rt
