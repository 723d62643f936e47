#pragma once

#include "runtime/display/DisplayObject.h"

namespace framework {

/// Anything that is a display object. Its placement, geometry and events are those of `asDisplayObject()`.
class IDisplayObject {
public:
    virtual ~IDisplayObject() = default;

    virtual rt::Ref<rt::DisplayObject> asDisplayObject() = 0;
};

} // namespace framework
