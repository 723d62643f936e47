#pragma once

#include "runtime/core/Callback.h"
#include "runtime/device/Screen.h"

namespace rt {

/// The stage's 3D layers, as a service. Nothing is drawn on them: they can only be probed.
class Layers3D final : public Object {
public:
    int count() const;
    /// Asks the last layer for a context, and drops it again. The answer comes on a later turn, or never.
    void requestContext(Callback<void(const Context3DReport&)> answered);
};

} // namespace rt
