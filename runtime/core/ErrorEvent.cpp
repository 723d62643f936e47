/*
 * Registers error event classes by name and turns an event that went unheard into an uncaught
 * error. The error's message is built from toString, and the target's domain passes it to its
 * hooks.
 */
#include "runtime/core/ErrorEvent.h"

#include "runtime/core/DefineClass.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

namespace {
const auto registration = defineClass<ErrorEvent, Event>(runtimeUnit, "runtime.ErrorEvent")
                              .property("text", &ErrorEvent::text)
                              .property("number", &ErrorEvent::number);
const auto ioRegistration = defineClass<IOErrorEvent, ErrorEvent>(runtimeUnit, "runtime.IOErrorEvent");
const auto securityRegistration =
    defineClass<SecurityErrorEvent, ErrorEvent>(runtimeUnit, "runtime.SecurityErrorEvent");
} // namespace

QString ErrorEvent::toString() const {
    return format("{} {}: {} (#{})", classInfo().shortName(), type(), text_, number_);
}

// A silenced target reports nothing, so objects of a closed domain raise no late errors here.
void ErrorEvent::wentUnheard(EventDispatcher& target) {
    if (!target.isSilenced())
        target.domain().reportUncaught(
            Error("Error", errors::unhandledErrorEvent, "Unhandled " + toString()));
}

} // namespace rt
