/*
 * Turns a press of «Jugar» into a ticket from the server and passes it to BajadaLoading. jugar
 * rules out a due update, a missing session and a load under way before pedirTicket opens a new
 * generation and asks. The answer goes to alConceder, alDenegar or sinConfig; the last two release
 * the flags and the start screen through desbloquear, while alConceder leaves them held for the
 * load that follows.
 */
#include "launcher/shell/carga/Ticket.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Sesion.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/shell/carga/BajadaLoading.h"
#include "launcher/shell/inicio/Acceso.h"
#include "launcher/shell/inicio/Actualizacion.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "launcher/shell/vigilancia/VigiaMemoria.h"

#include <QUrl>

#include <algorithm>

namespace launcher {

namespace {

constexpr const char* PREPARANDO = "Preparando la partida…";
constexpr int SESION_CADUCADA = 401;
constexpr int APP_ANTIGUA = 426;
/// As much of a bad member as the journal quotes.
constexpr int MAX_CITA = 120;

// For the journal alone: a socket that is not an object shows as "?" and does not stop the load.
QString textoSocket(const QJsonValue& socket) {
    return socket.isObject() ? comoTexto(socket["host"]) + ':' + comoTexto(socket["port"]) : "?";
}

/// The game's loader asks for its configuration there, and with anything but a whole web address it could
/// only fail, long after the player was shown a loading screen. What its request can ask for is taken: that
/// request writes escaped what an address may not hold as it stands (a "|" in a query, say). Spaces and
/// control characters are no real server's.
bool esDireccionConfig(const QString& config) {
    const QUrl url(config);
    const bool web = url.scheme() == u"https" || url.scheme() == u"http";
    const auto rompe = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    // The raw text is searched, because QUrl's tolerant parsing escapes a space and would still
    // call the address valid.
    return web && url.isValid() && !url.host().isEmpty() && std::ranges::none_of(config, rompe);
}

} // namespace

void Ticket::jugar() {
    // The update comes before the session, so that a player who must update is not first asked to
    // log in.
    if (actualizacion_->obligatoria())
        return actualizacion_->avisoActualizacion();
    if (!sesion().abierta())
        return pantallaInicio_->pantallaInicio();
    // The two flags cover different stretches: cargaEnCurso is set from the request of the ticket
    // on, inicioJuego once a game has been started. Either one alone must block a second load.
    if (marcha().cargaEnCurso || marcha().inicioJuego) {
        return paso(
            format("«Jugar» otra vez ({}) con la partida ya {}: se ignora (solo puede haber UNA carga)",
                   ++jugarIgnorados_, marcha().inicioJuego ? "cargándose" : "en preparación"));
    }
    // pedirTicket locks the start screen and writes its notice there, so the screen has to be up
    // first.
    if (!pantallaInicio_->enPantalla())
        pantallaInicio_->pantallaInicio(PREPARANDO);
    pedirTicket();
}

void Ticket::pedirTicket() {
    // Raising the number voids whatever is still on its way for earlier loads: tickets, downloads
    // and waiting retries all compare their own number with this one.
    const int generacion = ++marcha().genCarga;
    marcha().cargaEnCurso = marcha().ocupado = true;
    pantallaInicio_->bloquear(true);
    pantallaInicio_->aviso(PREPARANDO);
    paso(format("pidiendo el ticket de juego (carga {})", generacion));

    const auto alResponder = [this, generacion](const Respuesta& respuesta) {
        // The generation is tested first, so that a late answer cannot unlock the screen or show
        // an error in the middle of a newer load. The address is looked at only in a ticket that
        // was granted.
        if (generacion != marcha().genCarga)
            paso(format("ticket de la carga {} (ya anulada): se ignora", generacion));
        else if (const QJsonObject ticket = respuesta.json(); !comoCierto(ticket["ok"]))
            alDenegar(respuesta);
        else if (const QString config = comoTexto(ticket["config"]); !esDireccionConfig(config))
            sinConfig(config, respuesta);
        else
            alConceder(ticket, respuesta.estado, generacion);
    };
    web().api("/api/app/ticket", {}, {this, alResponder});
}

void Ticket::alConceder(const QJsonObject& ticket, int estado, int generacion) {
    paso(format("ticket: HTTP {} OK · config {} · socket {}", estado, comoTexto(ticket["config"]),
                textoSocket(ticket["socket"])));
    marcha().ticketJuego = ticket;
    vigiaMemoria_->umbralesMemoria(ticket["memoria"], "ticket");
    cacheRecursos_->pedirListaCache();
    // Comes last, because a saved copy can start the game within this very call; the stored ticket
    // and the memory thresholds have to be in place by then.
    bajadaLoading_->bajarJuego({ticket, generacion});
}

void Ticket::alDenegar(const Respuesta& respuesta) {
    pasoError(format("ticket: HTTP {} · {}", respuesta.estado, errorDelServicio(respuesta, "sin respuesta")));
    // Unlocks before the cases below choose a message, so that the player can press again whatever
    // the refusal was.
    desbloquear();

    if (respuesta.estado == SESION_CADUCADA) {
        // The session is forgotten before the start screen is drawn again; if it were kept, the
        // next press would pass the session check and be refused in the same way.
        sesion().olvidarSesion();
        pantallaInicio_->pantallaInicio(
            errorDelServicio(respuesta, "Tu sesión ha caducado. Vuelve a iniciar sesión."), true);
    } else if (respuesta.estado == APP_ANTIGUA) {
        // The server has refused this version of the app, so the update check is started along
        // with the notice.
        actualizacion_->comprobarActualizacion();
        pantallaInicio_->aviso(errorDelServicio(respuesta, "Hay que actualizar la app."), true);
    } else {
        pantallaInicio_->aviso(mensajeDeFallo(respuesta, "No se pudo entrar"), true);
    }
}

void Ticket::sinConfig(const QString& config, const Respuesta& respuesta) {
    pasoError(format("ticket: HTTP {} · «config» no es una dirección web («{}»): no se carga",
                     respuesta.estado, acotado(config, MAX_CITA)));
    // The ticket was granted but cannot be used, so the load ends as after a refusal; the session
    // is kept and a new press asks for a new ticket.
    desbloquear();
    pantallaInicio_->aviso(errorDelServicio(respuesta, "El servidor ha dado un ticket sin la configuración "
                                                       "del juego. Vuelve a intentarlo más tarde."),
                           true);
}

void Ticket::desbloquear() {
    // The generation is left alone here; the next request raises it.
    marcha().cargaEnCurso = marcha().ocupado = false;
    pantallaInicio_->bloquear(false);
}

} // namespace launcher
