/*
 * Runs a handler within its receiver's domain and decides when two listeners count as the same.
 */
#include "runtime/core/Listener.h"

#include "runtime/core/Domain.h"

namespace rt {

void Listener::operator()(Event& event) const {
    // The handler holds the receiver as a bare pointer, so this reference must last until it
    // returns. Callers check isAlive first.
    const Ref<Object> receiver = receiver_.lock();
    receiver->domain().guard([&] { body_->function(event); });
}

// A default-made listener has no body and equals nothing, not even itself.
bool Listener::operator==(const Listener& other) const {
    return body_ && other.body_ && receiver_ == other.receiver_.get() && body_->isSameAs(*other.body_);
}

void Listener::throwUnexpected(const Event& event) {
    throw Error("TypeError", errors::wrongType,
                format("A listener of \"{}\" cannot take a {}.", event.type(), event.qualifiedClassName()));
}

} // namespace rt
