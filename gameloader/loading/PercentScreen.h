#pragma once

#include "framework/ui/core/Disposeable.h"
#include "runtime/display/Sprite.h"

namespace gameloader {

/// A screen that shows one percentage until the next view takes over.
class PercentScreen : public rt::Sprite, public framework::Disposeable {
public:
    /// Its target may also take no argument.
    using ExitCallback = rt::Callback<void(const rt::Value& argument)>;

    virtual void setProgress(int percent) = 0;
    /// Ends the screen, possibly after a while, and then calls `callback(argument)`.
    virtual void exit(ExitCallback callback = {}, rt::Value argument = {}) = 0;
};

} // namespace gameloader
