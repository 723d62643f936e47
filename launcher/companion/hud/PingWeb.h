#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/hud/PrimerasMedidas.h"

namespace launcher {

class Ping;

/// The latency as the time that the web service takes to begin an answer.
class PingWeb final : public Funcion {
public:
    void hacerPing();
    /// For the ping clock, most of whose ticks are skipped once the service has turned out to lack the route.
    void hacerPingSiToca();

    bool pingEnCurso() const { return enCurso_.has_value(); }
    bool pingSinRuta() const { return pingSinRuta_; }

private:
    struct Peticion {
        Millis inicio = 0;
        int estado = 0;
        /// When the status came.
        std::optional<Millis> llegada;
        rt::Task plazo;
    };

    void terminar(bool contestado);

    Usa<Ping> ping_{this};

    std::optional<Peticion> enCurso_;
    bool pingSinRuta_ = false;
    int pingSaltos_ = 0;
    int pingEnviados_ = 0;
    PrimerasMedidas pingPrimeros_{6};
};

} // namespace launcher
