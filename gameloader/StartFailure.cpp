/*
 * Raises the bubbling error event that ends a failed start, and ties a listener to a request's
 * failure events.
 */
#include "gameloader/StartFailure.h"

#include "runtime/core/ErrorEvent.h"

namespace gameloader {

void throwStartFailure(const rt::Object& thrower, const QString& text) {
    throw rt::Error::carrying(
        thrower.make<rt::ErrorEvent>(SELECTLIST_LOAD_ERROR, text, 0, rt::EventFlags{.bubbles = true}));
}

// The same listener gets either event, so it must accept both types.
void onRequestFailure(rt::HttpLoader& request, const rt::Listener& listener) {
    request.addEventListener(rt::IOErrorEvent::IO_ERROR, listener);
    request.addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, listener);
}

} // namespace gameloader
