#pragma once

#include "launcher/base/Funcion.h"

#include <QRectF>

namespace launcher {

class ArrastreHud;
class MonitorCuadros;
class PildoraHud;
class Ping;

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
    /// Puts its corner as near to the point as the stage allows.
    void moverHud(QPointF esquina);

    /// Its place and size at the last paint.
    QRectF zona() const;
    QString textoVisible() const;

private:
    PildoraHud* pildora() const;
    QString contenido() const;

    Usa<ArrastreHud> arrastreHud_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<Ping> ping_{this};

    QString hudMensaje_;
    Millis hudMensajeHasta_ = 0;
};

} // namespace launcher
