#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/hud/PrimerasMedidas.h"

namespace launcher {

class Ping;

/// The latency as the time that the game server takes to return a message over the game's own socket.
class Eco final : public Funcion {
public:
    /// True when an echo has just been sent or is still awaited; false when HTTPS has to stand in.
    bool hacerEco();

    bool confirmado() const { return ecoModo_ == Modo::Confirmado; }
    /// Until the next reload.
    bool abandonado() const { return ecoModo_ == Modo::Abandonado; }
    /// How many answers have come in this run, those too late for a sample included.
    int respuestas() const { return respuestas_; }

    void olvidarPartida() override;

private:
    enum class Modo { Probando, Confirmado, Abandonado };

    bool intentarEco();
    /// Registers for the manager's answers. False while it cannot carry an echo.
    bool preparar(const Value& gestor);
    void darPorPerdido();
    void abandonar(const QString& porque);
    void alEco(const Value& evento);
    void medir(Millis idaYVuelta);

    Usa<Ping> ping_{this};

    Modo ecoModo_ = Modo::Probando;
    Value ecoSM_;
    int ecoSeq_ = 0;
    /// The number of the echo that is awaited, or 0, and when it was sent.
    int ecoPend_ = 0;
    Millis ecoT_ = 0;
    int ecoSinResp_ = 0;
    int respuestas_ = 0;
    PrimerasMedidas ecoPrimeros_{8};
};

} // namespace launcher
