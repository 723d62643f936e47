#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Measures the latency, by an echo over the game's socket or else over HTTPS.
class Ping final : public Funcion {
public:
    static constexpr int SIN_MEDIDA = -1;
    static constexpr int SIN_RED = -2;

    /// Starts and stops the clock of one game.
    void empezar();
    void parar();

    /// In milliseconds, or one of the two values above.
    int pingActual() const { return pingActual_; }
    /// The mean and the way it is measured, for the options summary: "45 (socket)".
    QString textoPing() const;

    void olvidarPartida() override;

private:
    int pingActual_ = SIN_MEDIDA;
};

} // namespace launcher
