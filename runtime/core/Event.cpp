/*
 * Gives Event a record reachable as "runtime.Event". The constructor registered here takes the
 * type alone, so the flags stay at their defaults: no bubbling, not cancelable.
 */
#include "runtime/core/Event.h"

#include "runtime/core/DefineClass.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

namespace {
const auto registration = defineClass<Event, Object>(runtimeUnit, "runtime.Event")
                              .constructor<QString>()
                              .property("type", &Event::type)
                              .property("target", &Event::target)
                              .property("currentTarget", &Event::currentTarget);
}

} // namespace rt
