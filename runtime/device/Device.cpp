/*
 * Finds the device through the runtime that the object belongs to.
 */
#include "runtime/device/Device.h"

#include "runtime/core/Runtime.h"

namespace rt {

Device& deviceOf(const Object& object) {
    return object.runtime().platform().device;
}

} // namespace rt
