/*
 * Registers LoaderInfo by name and relays a founded game's uncaught errors to its own listeners.
 */
#include "runtime/movie/LoaderInfo.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {
const auto registration = defineClass<LoaderInfo, EventDispatcher>(runtimeUnit, "runtime.LoaderInfo")
                              .property("content", &LoaderInfo::content);
}

// Listeners get a new event with the same error; when its dispatch answers false, the original is
// cancelled too.
void LoaderInfo::passOn(UncaughtErrorEvent& event) {
    if (!errorEvents_->dispatch<UncaughtErrorEvent>(event.error()))
        event.preventDefault();
}

} // namespace rt
