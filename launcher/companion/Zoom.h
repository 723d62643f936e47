#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

namespace launcher {

/// Magnifies the stage, from the menu or with two fingers.
class Zoom final : public Funcion {
public:
    /// While this holds the zoom owns the source rectangle, and the window is not measured.
    bool ampliado() const { return zoom_ > SIN_ZOOM; }
    void ponerZoom(double zoom, QPointF centro);
    void activarGestos(bool si);

private:
    static constexpr double SIN_ZOOM = 1.001;

    double zoom_ = 1;
};

} // namespace launcher
