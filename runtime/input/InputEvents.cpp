/*
 * Makes the input event classes known to the runtime under the given names while the constants are
 * initialised. Mouse and gesture events name Event here, although they derive from PointerEvent.
 */
#include "runtime/core/DefineClass.h"
#include "runtime/input/GestureEvent.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/SoftKeyboardEvent.h"

namespace rt {

namespace {

const auto mouse = defineClass<MouseEvent, Event>(runtimeUnit, "runtime.MouseEvent");
const auto gesture = defineClass<GestureEvent, Event>(runtimeUnit, "runtime.GestureEvent");
const auto keyboard = defineClass<KeyboardEvent, Event>(runtimeUnit, "runtime.KeyboardEvent");
const auto softKeyboard = defineClass<SoftKeyboardEvent, Event>(runtimeUnit, "runtime.SoftKeyboardEvent");

} // namespace

} // namespace rt
