#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Downloads the game's files ahead of need, when the ticket asks for it.
class Descarga final : public Funcion {
public:
    struct Avance {
        int hechos = 0;
        int total = 0;
        /// Empty while it runs.
        QString pausa;
    };

    /// From the ticket. Mode 1 is Wi-Fi only, a higher one any network, and any other off.
    void configurar(int modo, double maxMB) {
        descModo_ = modo;
        descMaxMB_ = maxMB;
    }
    bool activa() const { return descModo_ > 0; }
    void seguirDescarga();

    /// Nothing unless a queue is being worked through.
    std::optional<Avance> avance() const;
    QString textoDescarga() const;

private:
    int descModo_ = 0;
    double descMaxMB_ = 0;
};

} // namespace launcher
