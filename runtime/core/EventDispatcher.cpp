/*
 * Keeps listeners in a table by event type and carries an event along a path of nodes: down
 * through the ancestors for capture, then the target, then back up if it bubbles. run settles the
 * path and the event's progress, and notify serves one node in one phase. Handlers may change the
 * table or dispatch again meanwhile, so notify walks a copy of the node's list.
 */
#include "runtime/core/EventDispatcher.h"

#include "runtime/core/DefineClass.h"

#include <algorithm>

namespace rt {

namespace {
const auto registration = defineClass<EventDispatcher, Object>(runtimeUnit, "runtime.EventDispatcher")
                              .constructor()
                              .method("hasEventListener", &EventDispatcher::hasEventListener)
                              .method("dispatchEvent", &EventDispatcher::dispatchEvent);
}

void EventDispatcher::addEventListener(const QString& type, const Listener& listener,
                                       ListenerOptions options) {
    if (!listener.isAlive())
        return;
    Registrations& list = listeners_[type];
    // Dead entries of this type leave here, so a type whose receivers come and go does not pile
    // them up.
    list.removeIf([](const Registration& known) { return !known.listener.isAlive(); });
    if (std::ranges::any_of(list, [&](const Registration& known) {
            return known.options.capture == options.capture && known.listener == listener;
        }))
        return;
    // The first entry of strictly lower priority marks the place, so equals keep their order: a
    // new 5 added to 9, 5, 0 lands between 5 and 0.
    const auto place = std::ranges::find_if(
        list, [&](const Registration& known) { return known.options.priority < options.priority; });
    list.insert(place, {listener, options});
    listenerAdded(type);
}

void EventDispatcher::removeEventListener(const QString& type, const Listener& listener,
                                          ListenerOptions options) {
    // The copy holds whatever the removed handler captured until the table is in order again.
    const Registrations before = listeners_.value(type);
    Registrations after = before;
    after.removeIf([&](const Registration& known) {
        return known.options.capture == options.capture && known.listener == listener;
    });
    // An emptied list takes its key along. Readers use value(), which gives an empty list for a
    // missing key.
    if (after.isEmpty())
        listeners_.remove(type);
    else
        listeners_.insert(type, after);
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    const Registrations list = listeners_.value(type);
    // A list may still hold dead entries, so finding it non-empty is not enough.
    return std::ranges::any_of(list, [](const Registration& known) { return known.listener.isAlive(); });
}

bool EventDispatcher::run(Ref<Event> event, Route route) {
    // A handler may drop the last outside reference to this node while the dispatch still needs
    // it.
    const Ref<EventDispatcher> self = this;
    // Nearest ancestor first, gathered before a handler can move nodes around. For a button in a
    // panel on a stage it holds panel, stage: capture walks it backwards, bubbling forwards.
    std::vector<Ref<EventDispatcher>> ancestors;
    if (route != Route::TargetOnly) {
        for (EventDispatcher* node = eventParent(); node; node = node->eventParent())
            ancestors.emplace_back(node);
    }

    // A listener may pass the very event on, so the outer dispatch's progress is put back afterwards.
    const Event::Progress outer = std::exchange(event->progress_, {.target = this});
    // The loop below covers ancestors only, so without this a parentless target's capture
    // listeners would not hear input.
    if (route == Route::Input && ancestors.empty())
        notify(*event, true);
    for (auto node = ancestors.rbegin(); node != ancestors.rend(); ++node)
        (*node)->notify(*event, true);
    notify(*event, false);
    // For TargetOnly the list of ancestors is empty, so even a bubbling event stays at its target.
    if (event->bubbles()) {
        for (const auto& node : ancestors)
            node->notify(*event, false);
    }

    // Puts the outer progress back before wentUnheard runs. The event then no longer names this
    // target, which is why the dispatcher is passed along.
    if (!std::exchange(event->progress_, outer).heard)
        event->wentUnheard(*this);
    // Cancellation is not part of Progress, so it survives being passed on: an event cancelled in
    // an inner dispatch makes the outer one answer false too.
    return !event->isDefaultPrevented();
}

void EventDispatcher::notify(Event& event, bool capture) {
    if (event.progress_.stopped)
        return;
    // Sharing the list makes a later change to the table detach from it. A listener added during
    // this turn waits for the next one, and one removed during it is still called if alive.
    const Registrations turn = listeners_.value(event.type());
    for (const Registration& known : turn) {
        // Liveness is asked again for each entry, because an earlier handler may have released a
        // receiver or closed its domain.
        if (known.options.capture != capture || !known.listener.isAlive())
            continue;
        event.progress_.currentTarget = this;
        event.progress_.heard = true;
        known.listener(event);
        if (event.progress_.stoppedAtOnce)
            return;
    }
}

void EventDispatcher::sever() {
    listeners_.clear();
}

void EventDispatcher::forgetClosedDomains() {
    // As in removeEventListener, captures die only after the walk.
    const auto before = listeners_;
    for (Registrations& list : listeners_)
        list.removeIf([](const Registration& known) { return !known.listener.isAlive(); });
}

} // namespace rt
