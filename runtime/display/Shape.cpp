/*
 * Registers Shape with the runtime as a constructible DisplayObject.
 */
#include "runtime/display/Shape.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
const auto registration = defineClass<Shape, DisplayObject>(runtimeUnit, "runtime.Shape").constructor();
}

} // namespace rt
