#pragma once

#include "runtime/display/Sprite.h"

namespace gameloader {

/// A screen on which the client's launch shows how far it has come.
class ProgressScreen : public rt::Sprite {
public:
    /// The total, in per cent. It may exceed 100.
    virtual void setProgress(int value) = 0;
    /// The item being loaded: a fraction from 0 to 1, and its name.
    virtual void setItemLoaderInfo(double pro, const QString& proName) = 0;
    /// Ends the screen for good.
    virtual void hide() = 0;
};

} // namespace gameloader
