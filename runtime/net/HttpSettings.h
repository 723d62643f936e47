#pragma once

#include "runtime/core/Object.h"

namespace rt {

/// The service that holds what all requests share.
class HttpSettings final : public Object {
public:
    /// How long a request may go without a sign of life. A change applies to later requests.
    Millis idleTimeout() const { return idleTimeout_; }
    void setIdleTimeout(Millis timeout) { idleTimeout_ = timeout; }

private:
    Millis idleTimeout_ = 60'000;
};

} // namespace rt
