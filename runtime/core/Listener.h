#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/core/Signature.h"

namespace rt {

/// An event handler with the object that it works for: `{this, &Button::onClick}` or `{this, [this] { ...
/// }}`. The handler takes nothing, an Event or the subclass that it expects. It has the identity of a
/// Callback, so a lambda is removed through a kept copy of its Listener.
///
/// Unlike a Callback, a Listener does NOT keep its receiver alive: it ends with the receiver. Parents can so
/// listen to their children without forming a cycle, but somebody must own every object that listens.
class Listener {
public:
    Listener() = default;

    template <std::derived_from<Object> Receiver, class Handler>
    Listener(Receiver* receiver, Handler handler) : receiver_(receiver) {
        const auto method = detail::methodKeyOf(handler);
        auto function = [receiver, handler = std::move(handler)](Event& event) mutable {
            detail::callTarget(receiver, handler, narrow(event, detail::ParametersOf<Handler>{}));
        };
        body_ = std::make_shared<const Body>(Body{std::move(function), method});
    }

    /// False once the receiver has gone or its domain has closed.
    bool isAlive() const { return receiver_ && !receiver_.get()->isSilenced(); }
    /// Runs the handler of a living listener inside an error boundary.
    void operator()(Event& event) const;
    bool operator==(const Listener& other) const;

private:
    using Body = detail::CallBody<void(Event&)>;

    [[noreturn]] static void throwUnexpected(const Event& event);

    static Event& narrow(Event& event, detail::TypeList<>) { return event; }

    template <class Expected>
    static Expected& narrow(Event& event, detail::TypeList<Expected&>) {
        auto* expected = dynamic_cast<Expected*>(&event);
        if (!expected)
            throwUnexpected(event);
        return *expected;
    }

    Weak<Object> receiver_;
    std::shared_ptr<const Body> body_;
};

} // namespace rt
