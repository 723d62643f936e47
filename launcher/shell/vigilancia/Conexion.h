#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/core/EventDispatcher.h"

namespace launcher {

class AvisoCaida;
class Eco;
class Recarga;

inline const QString SOCKET_MANAGER = "dravik.service.managers.SocketManager";

/// The game's socket manager has a socket, and that socket is connected.
bool estaConectado(const Value& gestor);

/// Watches the game's socket, and decides what follows when the connection is lost.
class Conexion final : public Funcion {
public:
    void vigilarConexion();
    /// The check after a return from the background.
    void vueltaConexion();
    /// Closes the watched socket for a reload, and stops watching it.
    void soltarSocket();

    /// The game's socket manager; null while none is watched.
    Value smVigilado() const { return smVigilado_; }
    /// Only a reload clears these two.
    bool conexionCaida() const { return caida_.has_value(); }
    bool otroSitio() const { return otroSitio_; }

    void olvidarPartida() override;

private:
    struct Caida {
        QString motivo;
        bool enFondo = false;
    };

    void adoptar(const Ref<rt::EventDispatcher>& gestor);
    bool esDelVigilado(const rt::Event& evento) const;
    void alCerrarSocket(rt::Event& evento);
    void alErrorSocket(rt::Event& evento);
    void alOtroSitio(rt::Event& evento);
    void caida(const QString& motivo);
    void probarConEco();

    Usa<AvisoCaida> avisoCaida_{this};
    Usa<Eco> eco_{this};
    Usa<Recarga> recarga_{this};

    Ref<rt::EventDispatcher> smVigilado_;
    /// Its socket has been seen connected. One that never was cannot drop.
    bool smConectado_ = false;
    bool otroSitio_ = false;
    std::optional<Caida> caida_;
    rt::Task plazoEco_;
};

} // namespace launcher
