#pragma once

#include "launcher/base/Guardas.h"
#include "launcher/base/Pieza.h"

#include <QJsonObject>
#include <QSet>

#include <optional>

namespace launcher {

/// Where the run stands: the few facts that nearly every feature looks at.
class Marcha final : public Pieza {
public:
    /// When the launcher was made.
    const Millis t0 = now();

    /// A sign-in or a ticket request is in flight.
    bool ocupado = false;
    /// A game load is being prepared or runs.
    bool cargaEnCurso = false;
    /// Grows with every ticket request. A step of a load that began under another value drops itself.
    int genCarga = 0;
    std::optional<QJsonObject> ticketJuego;
    /// A game was started in this run. Never cleared.
    bool jugando = false;
    /// When the current game's movie was first started.
    std::optional<Millis> inicioJuego;
    /// The heartbeat has seen the game come up.
    bool juegoArrancado = false;
    bool recargando = false;

    bool enSegundoPlano = false;
    bool tecladoAbierto = false;

    /// The self-tests' option words.
    QString opcionesPrueba;

    /// Failures of the text bar, the touch assist and the connection watch.
    Tope editErrores{10};
    /// Failures of the combat effects and the music saver.
    Tope efErrores{3};

    /// The movie runs, but the game has not come up yet.
    bool cargando() const { return inicioJuego && !juegoArrancado; }
    bool conPrueba(const QString& palabra) const { return opcionesPrueba.contains(palabra); }

    /// Marks a one-off event of the run, which not even a reload forgets. True when it was not marked yet.
    bool primeraVez(const QString& clave);
    bool yaEnviado(const QString& clave) const { return enviados_.contains(clave); }

    void olvidarPartida() override;

private:
    QSet<QString> enviados_;
};

} // namespace launcher
