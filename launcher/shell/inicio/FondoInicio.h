#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Bitmap;
class Shape;
} // namespace rt

namespace launcher {

/// The picture behind the start screen, and the veil that darkens it.
class FondoInicio final : public Funcion {
public:
    /// Adds both to the start screen's layer, which owns them.
    void fondo();
    /// Covers the logical stage with them.
    void colocar();

private:
    rt::Weak<rt::Bitmap> fondoBmp_;
    rt::Weak<rt::Shape> fondoVelo_;
};

} // namespace launcher
