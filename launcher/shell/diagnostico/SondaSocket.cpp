/*
 * Tries a TCP port with a short-lived object that owns the socket, and journals one result with
 * the time it took. The attempt ends at the first of these: a connection when there is nothing to
 * send, an answer, a close, an error or a deadline.
 */
#include "launcher/shell/diagnostico/SondaSocket.h"

#include "runtime/net/Socket.h"

namespace launcher {

namespace {

/// For connecting, and then for an answer.
constexpr Millis PLAZO = 10'000;
constexpr int MAX_RESPUESTA = 40;

/// One probe. It keeps itself alive until its first result, which ends it.
class Intento final : public rt::Object {
public:
    using AlTerminar = std::function<void(const QString& resultado, bool fallo)>;

    Intento(QByteArray enviar, AlTerminar alTerminar)
        : enviar_(std::move(enviar)), alTerminar_(std::move(alTerminar)) {}

    void conectar(const QString& host, int puerto) {
        socket_->addEventListener(rt::Event::CONNECT, {this, &Intento::alConectar});
        socket_->addEventListener(rt::ProgressEvent::SOCKET_DATA, {this, &Intento::alRecibir});
        socket_->addEventListener(rt::Event::CLOSE,
                                  {this, [this] { terminar("el servidor cerró la conexión", false); }});
        fallarCon(rt::IOErrorEvent::IO_ERROR, "no conecta: ");
        fallarCon(rt::SecurityErrorEvent::SECURITY_ERROR, "SecurityError: ");
        socket_->setTimeout(PLAZO);
        // The attempt holds itself, as its caller keeps no reference. It must do so before
        // connecting, because `terminar` takes an empty `vivo_` to mean that the attempt is over,
        // and would ignore a failure that came during the call.
        vivo_ = this;
        try {
            socket_->connect(host, puerto);
        } catch (const rt::Error& error) {
            terminar("excepción: " + error.message(), true);
        }
    }

private:
    void fallarCon(const char* tipo, const char* prefijo) {
        socket_->addEventListener(
            tipo, {this, [=, this](rt::ErrorEvent& fallo) { terminar(prefijo + fallo.text(), true); }});
    }

    void alConectar() {
        if (enviar_.isEmpty())
            return terminar("conecta", false);
        socket_->write(enviar_);
        // The socket's own timeout covers connecting; this one covers the wait for an answer.
        plazo_ = after(PLAZO, [this] { terminar("conecta, pero no contesta", true); });
    }

    void alRecibir() {
        // Null characters go too, since a socket policy answer ends with one, and line breaks, so
        // that the result stays on one journal line.
        const QString respuesta =
            QString::fromUtf8(socket_->readAll()).remove(QChar()).remove('\r').remove('\n');
        terminar(format("contesta «{}…»", respuesta.left(MAX_RESPUESTA)), false);
    }

    void terminar(const QString& resultado, bool fallo) {
        // Emptying `vivo_` first makes any later event return below, including one set off by
        // closing the socket. The local reference keeps the object alive until this method has
        // finished with its members.
        const Ref<Intento> self = std::move(vivo_);
        if (!self)
            return;
        alTerminar_(resultado, fallo);
        socket_->close();
        plazo_.cancel();
    }

    const Ref<rt::Socket> socket_ = make<rt::Socket>();
    QByteArray enviar_;
    AlTerminar alTerminar_;
    rt::Task plazo_;
    Ref<Intento> vivo_;
};

} // namespace

void SondaSocket::probarSocket(const QString& host, int puerto, const QByteArray& enviar,
                               const QString& nombre) {
    // The clock starts here, so the time covers connecting as well as waiting for an answer.
    const auto apuntar = [=, this, inicio = now()](const QString& resultado, bool fallo) {
        paso(format("prueba {} ({}:{}): {} en {} ms", nombre, host, puerto, resultado, now() - inicio),
             fallo);
    };
    make<Intento>(enviar, apuntar)->conectar(host, puerto);
}

} // namespace launcher
