/*
 * Makes network requests and connections whose sole use is the journal line that tells how they
 * went. A failed load asks for the repeat of one request, and the diagnostic panel for the whole
 * round. Both share the set of requests already made, so what one has tried the other does not
 * repeat. Results arrive later through callbacks, in no fixed order.
 */
#include "launcher/shell/diagnostico/Sondas.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Textos.h"
#include "launcher/shell/carga/ConfigJuego.h"
#include "launcher/shell/diagnostico/Sonda3D.h"
#include "launcher/shell/diagnostico/SondaSocket.h"
#include "runtime/core/Random.h"
#include "runtime/net/SocketPolicy.h"

namespace launcher {

namespace {

constexpr int PUERTO_JUEGO = 5000;
constexpr int MAX_CUERPO = 120;

// An error status is told like a success, with the start of the body, because the server's own
// words may explain it. The size is that of the whole decoded body, while the quote stops at 120
// characters.
QString resultadoDe(const Respuesta& respuesta) {
    switch (respuesta.fin) {
    case Respuesta::Fin::Completa:
    case Respuesta::Fin::EstadoError: {
        const QString cuerpo = QString::fromUtf8(respuesta.cuerpo);
        return format("HTTP {}, {} car. en {} ms · «{}»", respuesta.estado, cuerpo.size(), respuesta.duracion,
                      enUnaLinea(cuerpo.left(MAX_CUERPO)));
    }
    case Respuesta::Fin::Fallo:
        return format("IOError {} (HTTP {}, {} ms)", respuesta.textoError(), respuesta.estado,
                      respuesta.duracion);
    case Respuesta::Fin::Seguridad:
        return "SecurityError " + respuesta.textoError();
    case Respuesta::Fin::SinPedir:
        break;
    }
    // Reached when the request was never made, so there is no status or duration to give, just the
    // error that prevented it.
    return respuesta.error->what();
}

QString resultadoHttps(const Respuesta& respuesta) {
    switch (respuesta.fin) {
    case Respuesta::Fin::Completa:
        return format("prueba HTTPS: HTTP {} en {} ms", respuesta.estado, respuesta.duracion);
    case Respuesta::Fin::EstadoError:
    case Respuesta::Fin::Fallo:
        return "prueba HTTPS falló: " + respuesta.textoError();
    case Respuesta::Fin::Seguridad:
        return "prueba HTTPS SecurityError: " + respuesta.textoError();
    case Respuesta::Fin::SinPedir:
        break;
    }
    return "prueba HTTPS: " + respuesta.textoError();
}

} // namespace

void Sondas::sondaArranque(Peticion peticion) {
    // The request is marked as made before it goes out, so a second error of the same kind during
    // the load sends nothing more.
    if (!sondasArranque_.insert(peticion).second)
        return;
    const QJsonObject ticket = marcha().ticketJuego.value_or(QJsonObject());
    if (peticion == Peticion::Config)
        sondaPeticion("config (repetida por la app)", comoTexto(ticket["config"]),
                      {{"rnd", service<rt::Random>().next()}});
    else
        sondaSelectList(ticket);
}

void Sondas::sondasRed() {
    if (std::exchange(sondasHechas_, true))
        return;
    probarHttps();
    // Without a ticket and a started load there is nothing to repeat, and asking anyway would use
    // up the one try that a later load error may need.
    if (marcha().ticketJuego && marcha().inicioJuego)
        sondaArranque(Peticion::LoginSelectList);
    probarSockets();
    sonda3D_->probar3D();
}

void Sondas::sondaSelectList(const QJsonObject& ticket) {
    const rt::FormFields datos{{"username", comoTexto(ticket["user"])},
                               {"site", comoTexto(ticket["site"])},
                               {"rnd", service<rt::Random>().next()}};
    // Trying both addresses tells a wrong address in the game's settings from a service that is
    // down. If the game has none yet, only the app's is tried; if both are the same, one request
    // is enough.
    const QString delJuego = configJuego_->requestPathJuego();
    const QString deLaApp = configuracion().servidor() + '/';
    if (!delJuego.isEmpty())
        sondaPeticion("loginselectlist (la URL del juego, repetida por la app)", delJuego + "loginselectlist",
                      datos);
    if (delJuego != deLaApp)
        sondaPeticion("loginselectlist (con la web de la app)", deLaApp + "loginselectlist", datos);
}

void Sondas::sondaPeticion(const QString& nombre, const QString& url, const rt::FormFields& datos) {
    web().pedirBreve({.url = url, .fields = datos},
                     {this, [=, this](const Respuesta& respuesta) {
                          // The address is journalled without its query, and the form fields,
                          // which may carry the user's name, are left out.
                          paso(format("sonda {}: {} → {}", nombre, sinConsulta(url), resultadoDe(respuesta)),
                               !respuesta.completa());
                      }});
}

void Sondas::probarHttps() {
    web().pedirBreve({.url = configuracion().servidor() + "/descargas/android.json",
                      .fields = {{"prueba", wallTime().toMSecsSinceEpoch()}}},
                     {this, [this](const Respuesta& respuesta) {
                          paso(resultadoHttps(respuesta), !respuesta.completa());
                      }});
}

void Sondas::probarSockets() {
    // Before a ticket exists this gives an empty value, so the host falls back to the configured
    // one and the port to 5000. A port of zero or less is replaced in the same way.
    const QJsonValue socket = marcha().ticketJuego.value_or(QJsonObject()).value("socket");
    const QString host = comoTexto(socket["host"]);
    const int puerto = rt::toInt(comoNumero(socket["port"]));
    sondaSocket_->probarSocket(host.isEmpty() ? configuracion().host() : host,
                               puerto > 0 ? puerto : PUERTO_JUEGO, {}, "socket del juego");
    // The game socket above is sent nothing, so connecting is enough there. Here a policy request
    // is sent, and the probe succeeds when something comes back.
    sondaSocket_->probarSocket(configuracion().host(), configuracion().puertoPolitica(),
                               rt::socketPolicyRequest(), "puerto de la política");
}

} // namespace launcher
