#pragma once

#include "launcher/base/Funcion.h"

#include <QList>

namespace launcher {

class Eco;
class Hud;
class PingWeb;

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

    /// A round trip without the share of a frame that its answer, on average, waited to be noticed.
    int muestraDe(Millis idaYVuelta, double parteDeCuadro) const;
    /// What the two ways of measuring report. Each repaints the bar.
    void apuntarMuestra(int muestra);
    void apuntarPerdido();
    /// The value on show stays until the next sample.
    void vaciarMuestras();
    int muestras() const { return static_cast<int>(pingMs_.size()); }

    void olvidarPartida() override;

private:
    void ticPing();

    Usa<Eco> eco_{this};
    Usa<Hud> hud_{this};
    Usa<PingWeb> pingWeb_{this};

    rt::Task pingReloj_;
    rt::Task primerPing_;
    QList<int> pingMs_;
    int pingActual_ = SIN_MEDIDA;
    int pingFallos_ = 0;
    double pingSuma_ = 0;
    int pingN_ = 0;
};

} // namespace launcher
