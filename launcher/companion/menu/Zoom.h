#pragma once

#include "launcher/base/Estilo.h"
#include "launcher/base/Funcion.h"

#include <QPointF>

namespace rt {
class GestureEvent;
} // namespace rt

namespace launcher {

class Resolucion;

/// Magnifies the stage, from the menu or with two fingers.
class Zoom final : public Funcion {
public:
    /// While this holds the zoom owns the source rectangle, and the window is not measured.
    bool ampliado() const { return zoom_ > SIN_ZOOM; }
    /// Both are brought within their limits: the view never leaves what the unzoomed screen shows.
    void ponerZoom(double zoom, QPointF centro);
    /// Adds to the factor, around the present centre.
    void cambiarZoom(double incremento) { ponerZoom(zoom_ + incremento, centro_); }
    void activarGestos(bool si);

private:
    static constexpr double SIN_ZOOM = 1.001;

    void quitarZoom();
    void pellizco(rt::GestureEvent& gesto);
    void arrastre(rt::GestureEvent& gesto);

    Usa<Resolucion> resolucion_{this};

    double zoom_ = 1;
    QPointF centro_{W / 2.0, H / 2.0};
};

} // namespace launcher
