#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Avisos;
class Conexion;
class Recarga;

/// Tells the player that the connection is lost, and makes the game's own alerts reload it too.
class AvisoCaida final : public Funcion {
public:
    /// Does nothing unless a drop is flagged.
    void mostrarCaida();

    void olvidarPartida() override { avisoJuegoEnganchado_ = false; }

private:
    QString textoPerdida() const;
    void salir();
    void engancharAvisoJuego();
    void alRespuestaAvisoJuego();

    Usa<Avisos> avisos_{this};
    Usa<Conexion> conexion_{this};
    Usa<Recarga> recarga_{this};

    bool avisoJuegoEnganchado_ = false;
};

} // namespace launcher
