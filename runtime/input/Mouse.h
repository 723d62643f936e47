#pragma once

#include "runtime/core/Object.h"
#include "runtime/device/InputDevices.h"

namespace rt {

/// The system pointer, as a service.
class Mouse final : public Object {
public:
    /// The pointer comes back by itself when the caller's game ends.
    void hide(Object& caller);
    void show();
    bool isHidden() const { return static_cast<bool>(hiddenBy_); }
    /// Nothing stands for automatic: the shape follows what lies under the pointer.
    void setShape(std::optional<PointerShape> shape);

    /// For the router: the shape that suits what lies under the pointer.
    void suggestShape(PointerShape shape);

private:
    void forgetClosedDomains() override;
    void apply();

    Weak<Domain> hiddenBy_;
    std::optional<PointerShape> chosen_;
    PointerShape suggested_ = PointerShape::Arrow;
};

} // namespace rt
