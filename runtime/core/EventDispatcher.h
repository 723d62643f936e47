#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Listener.h"

#include <QHash>

namespace rt {

struct ListenerOptions {
    /// Listen on the way down to a descendant, in place of at the target and on the way up.
    bool capture = false;
    /// Higher goes first; equals go in order of registration.
    int priority = 0;
};

/// Dispatches events to listeners, synchronously and re-entrantly. A node's listeners are fixed when its turn
/// begins, and the whole path stays alive until the dispatch ends.
class EventDispatcher : public Object {
public:
    /// Adding a listener that is already there, for the same phase, does nothing.
    void addEventListener(const QString& type, const Listener& listener, ListenerOptions options = {});
    /// Only `capture` matters in the options.
    void removeEventListener(const QString& type, const Listener& listener, ListenerOptions options = {});
    bool hasEventListener(const QString& type) const;

    /// Makes an event and dispatches it. Like `dispatchEvent`, false when a listener cancelled it.
    template <class EventType = Event, class... Args>
    bool dispatch(Args&&... args) {
        return dispatchEvent(make<EventType>(std::forward<Args>(args)...));
    }

    bool dispatchEvent(const Ref<Event>& event) { return run(event, Route::Ordinary); }
    /// For real input: a target without a parent, the stage, lets its own capture listeners hear it first.
    bool dispatchInput(const Ref<Event>& event) { return run(event, Route::Input); }
    /// For frame events: the target's own listeners only.
    void deliver(const Ref<Event>& event) { run(event, Route::TargetOnly); }

protected:
    /// The next node up the path of events.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    virtual void listenerAdded(const QString& /*type*/) {}

    void sever() override;
    void forgetClosedDomains() override;

private:
    enum class Route { Ordinary, Input, TargetOnly };

    struct Registration {
        Listener listener;
        ListenerOptions options;
    };
    // Copied on write, which is what fixes a node's list for its turn.
    using Registrations = QList<Registration>;

    bool run(Ref<Event> event, Route route);
    void notify(Event& event, bool capture);

    QHash<QString, Registrations> listeners_;
};

} // namespace rt
