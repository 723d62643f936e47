#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Opciones.h"

#include <QSize>

namespace launcher {

class Hud;
class InformePantalla;
class Ventana;
class Zoom;

/// Owns the stage's source rectangle while there is no zoom: for the camera strips and for low quality.
class Resolucion final : public Funcion {
public:
    void aplicarResolucion();
    void cambiarMargen(Margen margen);

    bool rectReducido() const { return rect_.has_value(); }
    /// While the rectangle is on, the platform may report its size as the window's.
    bool esElRectangulo(QSize tamano) const { return rect_ == tamano; }
    /// The zoom has set or removed the stage's rectangle.
    void cederAlZoom() { rect_.reset(); }

private:
    bool hayFranja() const;
    bool convieneRectangulo() const;
    void ponerRectangulo();
    void quitarRectangulo();

    Usa<Hud> hud_{this};
    Usa<InformePantalla> informePantalla_{this};
    Usa<Ventana> ventana_{this};
    Usa<Zoom> zoom_{this};

    std::optional<QSize> rect_;
};

} // namespace launcher
