/*
 * Registers InteractiveObject with the runtime during static initialisation, with its three
 * switches as writable properties. It registers no constructor, as the class's own is protected.
 */
#include "runtime/display/InteractiveObject.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
using Self = InteractiveObject;

const auto registration =
    defineClass<InteractiveObject, DisplayObject>(runtimeUnit, "runtime.InteractiveObject")
        .property("mouseEnabled", &Self::mouseEnabled, &Self::setMouseEnabled)
        .property("doubleClickEnabled", &Self::doubleClickEnabled, &Self::setDoubleClickEnabled)
        .property("tabEnabled", &Self::tabEnabled, &Self::setTabEnabled);
} // namespace

} // namespace rt
