/*
 * Sends one report over a plain TCP connection and turns the outcome into a journal line and a
 * message for the player. enviar843 builds the whole message and gives it to an Intercambio, which
 * connects, writes once connected and gathers the answer until it is complete, the connection
 * closes or a deadline passes. Every outcome goes through Intercambio::terminar and then
 * CanalRespaldo::alTerminar.
 */
#include "launcher/shell/diagnostico/CanalRespaldo.h"

#include "launcher/base/Configuracion.h"
#include "launcher/base/Sesion.h"
#include "runtime/net/Socket.h"

#include <QRegularExpression>

#include <algorithm>

namespace launcher {

namespace {

/// For connecting, and then for every piece of the answer.
constexpr Millis PLAZO = 15'000;
/// For all of it, so that a server that sends its answer a byte now and then ends it as well. A report is
/// sent and confirmed within a second or two.
constexpr Millis PLAZO_TOTAL = 60'000;
constexpr int MAX_RESPUESTA = 4096;

constexpr QLatin1StringView MARCA("QFDIAG-");
constexpr QLatin1StringView ACEPTADO("QFDIAG-OK");
/// A marked answer of no more characters than these may still go on.
constexpr int RESPUESTA_CORTA = 12;

// EnviosDelDiario recognises a send's end by how its journal line begins, here "diagnóstico
// enviado". The failure texts below are matched in the same way, so changing the start of one
// means changing it there too.
constexpr const char* ENVIADO = "diagnóstico enviado por el puerto 843";

bool estaCompleta(const QString& respuesta) {
    // A NUL ends an answer of whatever length. Without one, "QFDIAG-OK" alone has 9 characters and
    // waits for more, while a marked answer of 13 is complete.
    return respuesta.contains(QChar()) || (respuesta.contains(MARCA) && respuesta.size() > RESPUESTA_CORTA);
}

QString nombreGuardado(const QString& respuesta) {
    // Skips the mark and one separator, then trims trailing NULs and white space: "QFDIAG-OK
    // a.txt" followed by a NUL gives "a.txt".
    return respuesta.mid(ACEPTADO.size() + 1).remove(QRegularExpression(R"([\x00\s]+$)"));
}

/// One report on its way. Its deadline keeps it alive, and its first result ends it.
class Intercambio final : public rt::Object {
public:
    using AlTerminar = std::function<void(bool aceptado, const QString& resultado)>;

    Intercambio(QByteArray mensaje, AlTerminar alTerminar)
        : mensaje_(std::move(mensaje)), alTerminar_(std::move(alTerminar)) {}

    void conectar(const QString& host, int puerto) {
        socket_->addEventListener(rt::Event::CONNECT, {this, &Intercambio::alConectar});
        socket_->addEventListener(rt::ProgressEvent::SOCKET_DATA, {this, &Intercambio::alRecibir});
        socket_->addEventListener(rt::Event::CLOSE, {this, &Intercambio::alCerrar});
        socket_->addEventListener(rt::IOErrorEvent::IO_ERROR, {this, &Intercambio::alFallar});
        socket_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, {this, &Intercambio::alProhibirse});
        socket_->setTimeout(PLAZO);
        hasta_ = now() + PLAZO_TOTAL;
        try {
            socket_->connect(host, puerto);
            esperar();
        } catch (const rt::Error& error) {
            // A connect that throws ends the exchange through the same callback, which therefore
            // runs before enviar843 returns.
            terminar(false, format("puerto {}: {}", puerto, error.message()));
        }
    }

private:
    void esperar() {
        plazo_.cancel();
        // Each wait is cut to what is left of the total: 52 s after the start it is 8 s, not 15.
        // Once the total is used up it is 0.
        const Millis queda = std::clamp<Millis>(hasta_ - now(), 0, PLAZO);
        plazo_ = after(queda, [this] { noResponde("tiempo agotado"); });
    }

    void alConectar() {
        esperar();
        socket_->write(mensaje_);
    }

    // The bytes are decoded together, since a character can be split between two pieces.
    void alRecibir() {
        recibido_ += socket_->readAll();
        QString respuesta = QString::fromUtf8(recibido_);
        // Counts bytes, not characters, and comes before the other tests, so an answer of 4097
        // bytes fails even if it begins with the accepting mark.
        if (recibido_.size() > MAX_RESPUESTA)
            noResponde("respuesta demasiado larga");
        else if (!estaCompleta(respuesta))
            esperar();
        else if (respuesta.startsWith(ACEPTADO))
            terminar(true, format("{} ({})", ENVIADO, nombreGuardado(respuesta)));
        else
            terminar(false, "el servidor rechazó el diagnóstico por el 843: " + respuesta.remove(QChar()));
    }

    void alCerrar() {
        // A bare "QFDIAG-OK" is too short for estaCompleta, so the close is what settles it, as
        // accepted but without a file name.
        const bool aceptado = QString::fromUtf8(recibido_).startsWith(ACEPTADO);
        terminar(aceptado, aceptado ? ENVIADO : "el 843 cerró sin confirmar");
    }

    void alFallar(rt::ErrorEvent& fallo) { noResponde(fallo.text()); }
    void alProhibirse(rt::ErrorEvent& fallo) { terminar(false, "puerto 843: SecurityError " + fallo.text()); }
    void noResponde(const QString& causa) { terminar(false, "el puerto 843 tampoco responde: " + causa); }

    void terminar(bool aceptado, const QString& resultado) {
        socket_->close();
        alTerminar_(aceptado, resultado);
        // Comes last because the pending deadline keeps this object alive, and the callback above
        // is one of its members.
        plazo_.cancel();
    }

    const Ref<rt::Socket> socket_ = make<rt::Socket>();
    QByteArray mensaje_;
    QByteArray recibido_;
    AlTerminar alTerminar_;
    rt::Task plazo_;
    Millis hasta_ = 0;
};

} // namespace

void CanalRespaldo::enviar843(const QString& motivo, const QString& texto, AlAcabar alAcabar) {
    const QByteArray cuerpo = format("{}\n{}\n{}", motivo, sesion().usuarioGuardado(), texto).toUtf8();
    // The size is taken from the UTF-8 bytes, not from the text, so "é" counts as 2 and the header
    // gives the body's real length.
    const QString saludo = format("QFDIAG1 {} {} {}\n", CLAVE_APP, configuracion().version(), cuerpo.size());
    const auto terminar = [this, alAcabar = std::move(alAcabar)](bool aceptado, const QString& resultado) {
        alAcabar(aceptado, alTerminar(aceptado, resultado));
    };
    make<Intercambio>(saludo.toUtf8() + cuerpo, terminar)
        ->conectar(configuracion().host(), configuracion().puertoPolitica());
}

QString CanalRespaldo::alTerminar(bool aceptado, const QString& resultado) {
    paso(resultado, !aceptado);
    return aceptado
               ? "Enviado por el canal de respaldo (puerto 843)."
               : format(
                     "No se pudo enviar ({}). Pulsa «Copiar» y pégalo en un mensaje para el administrador.",
                     resultado);
}

} // namespace launcher
