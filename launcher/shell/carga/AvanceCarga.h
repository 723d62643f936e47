#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/shell/carga/Pulso.h"

namespace launcher {

class EnvioDiag;
class FranjaCarga;
class PanelDiag;
class Sondas;

/// Follows a game that has not come up yet, and escalates when it seems stuck: first a hint, then a report,
/// then the diagnostic panel.
class AvanceCarga final : public Funcion {
public:
    void seguir(const Pulso& pulso);
    /// When the load last showed a sign of life; nothing before the first heartbeat.
    std::optional<Millis> ultimoAvance() const;

    void olvidarPartida() override { avance_.reset(); }

private:
    struct Avance {
        Millis momento;
        int objetos;
        qint64 memoria;
    };

    void buscarAvance(int objetos);
    void informar(const Pulso& pulso, int quieto);

    Usa<EnvioDiag> envioDiag_{this};
    Usa<FranjaCarga> franjaCarga_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<Sondas> sondas_{this};
    std::optional<Avance> avance_;
};

} // namespace launcher
