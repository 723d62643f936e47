#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Actualizacion;
class BajadaLoading;
class CacheRecursos;
class PantallaInicio;
class VigiaMemoria;
struct Respuesta;

/// Asks for the game ticket, with which a load begins. There is only ever one load.
class Ticket final : public Funcion {
public:
    void jugar();

private:
    void pedirTicket();
    void alConceder(const QJsonObject& ticket, int estado, int generacion);
    void alDenegar(const Respuesta& respuesta);
    /// A ticket that grants a game but names no configuration that the game could load.
    void sinConfig(const QString& config, const Respuesta& respuesta);
    void desbloquear();

    Usa<Actualizacion> actualizacion_{this};
    Usa<BajadaLoading> bajadaLoading_{this};
    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<PantallaInicio> pantallaInicio_{this};
    Usa<VigiaMemoria> vigiaMemoria_{this};

    int jugarIgnorados_ = 0;
};

} // namespace launcher
