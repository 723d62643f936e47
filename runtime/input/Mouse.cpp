/*
 * Derives the pointer's shape from three settings and sends it to the device after each change.
 * Hiding wins over a chosen shape, and that over the suggested one.
 */
#include "runtime/input/Mouse.h"

#include "runtime/core/Domain.h"
#include "runtime/device/Device.h"

namespace rt {

void Mouse::hide(Object& caller) {
    hiddenBy_ = &caller.domain();
    apply();
}

void Mouse::show() {
    hiddenBy_ = nullptr;
    apply();
}

void Mouse::setShape(std::optional<PointerShape> shape) {
    chosen_ = shape;
    apply();
}

void Mouse::suggestShape(PointerShape shape) {
    suggested_ = shape;
    apply();
}

void Mouse::forgetClosedDomains() {
    // The reference is also empty once the domain is destroyed.
    if (!hiddenBy_ || hiddenBy_->isClosed())
        show();
}

void Mouse::apply() {
    deviceOf(*this).pointer().setShape(isHidden() ? PointerShape::Hidden : chosen_.value_or(suggested_));
}

} // namespace rt
