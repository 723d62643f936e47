#pragma once

#include "launcher/base/Funcion.h"

#include <QRectF>

namespace launcher {

/// Driftdeck, the small bar that floats over the game with the ping, the frame rate and short messages. Its
/// layer is `capaHud`.
class Hud final : public Funcion {
public:
    static constexpr Millis DURACION_AVISO = 3500;

    /// Only the first call of a run makes it. Until then it is neither painted nor placed.
    void crearHud();
    void avisoHud(const QString& mensaje, Millis duracion = DURACION_AVISO);
    void pintarHud();
    /// Puts it where the option `hudPos` says.
    void colocarHud();

    /// Its place and size at the last paint.
    QRectF zona() const;
    QString textoVisible() const;
};

} // namespace launcher
