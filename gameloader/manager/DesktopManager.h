#pragma once

#include "runtime/core/Object.h"

namespace gameloader {

/// Knows whether a desktop client wraps the page that hosts the game. A singleton.
class DesktopManager final : public rt::Object {
public:
    /// Asks the page, which answers by a callback.
    void checkIsDesktop();
    int desktopType() const { return desktopType_; }
    bool isDesktop() const { return desktopType_ > 0; }
    void backToLogin();

private:
    int desktopType_ = 0;
};

} // namespace gameloader
