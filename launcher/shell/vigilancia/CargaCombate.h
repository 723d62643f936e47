#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Avisos;
class Combate;
class EnvioDiag;

/// Rescues, reports and offers to reload a battle that does not finish loading.
class CargaCombate final : public Funcion {
public:
    void vigilarCargaCombate();
    /// The last heartbeat found a battle loading.
    bool cargandoCombate() const { return carga_.has_value(); }

    void olvidarPartida() override { carga_.reset(); }

private:
    /// One battle's load, from the heartbeat that first saw it.
    struct Seguimiento {
        Millis combateDesde = 0;
        /// The last percentage read, and when it changed.
        int combProg = -1;
        Millis combProgT = 0;
        bool combateRescatado = false;
        bool combateAvisado = false;
        bool combateOfrecido = false;
    };

    void empezar();
    void seguir(Seguimiento& carga);
    void terminar();
    void ofrecerRecarga(const Seguimiento& carga, int segundos);
    void rescatar(int avance, int segundos);
    void informar(int avance, int segundos);

    Usa<Avisos> avisos_{this};
    Usa<Combate> combate_{this};
    Usa<EnvioDiag> envioDiag_{this};

    std::optional<Seguimiento> carga_;
    Tope fallos_{1};
};

} // namespace launcher
