#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/Transport.h"

namespace rt {

/// Tells of a transport's failure with the error event of its kind; `ioNumber` is that of an IOErrorEvent.
inline void dispatchFailure(EventDispatcher& target, const NetworkFailure& failure, int ioNumber,
                            const QString& address) {
    const auto text = [&](int number) {
        return format("Error #{}: {} ({})", number, failure.reason, address);
    };
    if (failure.kind == NetworkFailure::Kind::Security)
        target.dispatch<SecurityErrorEvent>(text(errors::networkRefused), errors::networkRefused);
    else
        target.dispatch<IOErrorEvent>(text(ioNumber), ioNumber);
}

} // namespace rt
