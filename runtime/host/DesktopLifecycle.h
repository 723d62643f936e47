#pragma once

#include "runtime/device/Lifecycle.h"

#include <optional>

namespace rt {

/// Keeps the desktop's screen saver off, where there is one, and ends Qt's event loop.
class DesktopLifecycle final : public Lifecycle {
public:
    bool keepsAwake() const override { return keepsAwake_; }
    void setKeepAwake(bool keepAwake) override;
    void quit() override;

private:
    bool keepsAwake_ = false;
    std::optional<unsigned> inhibition_;
};

} // namespace rt
