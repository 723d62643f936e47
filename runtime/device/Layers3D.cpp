/*
 * Answers questions about 3D layers from the screen's facts and probe.
 */
#include "runtime/device/Layers3D.h"

#include "runtime/device/Device.h"

namespace rt {

int Layers3D::count() const {
    return deviceOf(*this).screen().facts().layers3D;
}

void Layers3D::requestContext(Callback<void(const Context3DReport&)> answered) {
    // The probe runs at once; without a report the callback is dropped.
    if (const auto report = deviceOf(*this).screen().probe3D())
        answered.receiver()->after(0, [answered, report] { answered(*report); });
}

} // namespace rt
