#pragma once

#include "launcher/base/Funcion.h"

#include <QHash>

namespace rt {
class EventDispatcher;
class UncaughtErrorEvent;
} // namespace rt

namespace launcher {

class ConfigJuego;
class EnvioDiag;
class Sondas;

/// The one handler of uncaught errors, the launcher's and the game's. It suppresses, counts and journals
/// them, and looks into those that hold up a load.
class Errores final : public Funcion {
public:
    /// Listens to a set of error hooks, for good. `descartado` tells whether theirs is a game that is gone.
    void escuchar(
        rt::EventDispatcher& ganchos, std::function<bool()> descartado = [] { return false; });

private:
    void errorSinCapturar(rt::UncaughtErrorEvent& evento, bool descartado);
    void manejarError(const rt::Error& error, bool descartado);
    void apuntarRepetido(const QString& firma, int veces, bool descartado);
    void apuntar(const QString& texto, int veces);
    void investigarCarga(const QString& texto);

    Usa<ConfigJuego> configJuego_{this};
    Usa<EnvioDiag> envioDiag_{this};
    Usa<Sondas> sondas_{this};

    std::weak_ptr<const rt::Error> ultimoErrorObj_;
    Millis ultimoErrorT_ = 0;
    bool enManejadorError_ = false;
    QHash<QString, int> erroresRepetidos_;
};

} // namespace launcher
