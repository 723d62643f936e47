#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Watches the game's socket, and tells the player when the connection is lost.
class Conexion final : public Funcion {
public:
    void vigilarConexion();
    /// The check after a return from the background.
    void vueltaConexion();
    void mostrarCaida();
    /// Closes the watched socket for a reload, and stops watching it.
    void soltarSocket();
    /// The game's socket manager; null while none is watched.
    Value smVigilado() const;

    void olvidarPartida() override;
};

} // namespace launcher
