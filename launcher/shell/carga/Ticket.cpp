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

namespace launcher {

namespace {

constexpr const char* PREPARANDO = "Preparando la partida…";
constexpr int SESION_CADUCADA = 401;
constexpr int APP_ANTIGUA = 426;

QString textoSocket(const QJsonValue& socket) {
    return socket.isObject() ? comoTexto(socket["host"]) + ':' + comoTexto(socket["port"]) : "?";
}

} // namespace

void Ticket::jugar() {
    if (actualizacion_->obligatoria())
        return actualizacion_->avisoActualizacion();
    if (!sesion().abierta())
        return pantallaInicio_->pantallaInicio();
    if (marcha().cargaEnCurso || marcha().inicioJuego) {
        return paso(
            format("«Jugar» otra vez ({}) con la partida ya {}: se ignora (solo puede haber UNA carga)",
                   ++jugarIgnorados_, marcha().inicioJuego ? "cargándose" : "en preparación"));
    }
    if (!pantallaInicio_->enPantalla())
        pantallaInicio_->pantallaInicio(PREPARANDO);
    pedirTicket();
}

void Ticket::pedirTicket() {
    const int generacion = ++marcha().genCarga;
    marcha().cargaEnCurso = marcha().ocupado = true;
    pantallaInicio_->bloquear(true);
    pantallaInicio_->aviso(PREPARANDO);
    paso(format("pidiendo el ticket de juego (carga {})", generacion));

    const auto alResponder = [this, generacion](const Respuesta& respuesta) {
        if (generacion != marcha().genCarga)
            paso(format("ticket de la carga {} (ya anulada): se ignora", generacion));
        else if (const QJsonObject ticket = respuesta.json(); comoCierto(ticket["ok"]))
            alConceder(ticket, respuesta.estado, generacion);
        else
            alDenegar(respuesta);
    };
    web().api("/api/app/ticket", {}, {this, alResponder});
}

void Ticket::alConceder(const QJsonObject& ticket, int estado, int generacion) {
    paso(format("ticket: HTTP {} OK · config {} · socket {}", estado, comoTexto(ticket["config"]),
                textoSocket(ticket["socket"])));
    marcha().ticketJuego = ticket;
    vigiaMemoria_->umbralesMemoria(ticket["memoria"], "ticket");
    cacheRecursos_->pedirListaCache();
    bajadaLoading_->bajarJuego({ticket, generacion});
}

void Ticket::alDenegar(const Respuesta& respuesta) {
    pasoError(format("ticket: HTTP {} · {}", respuesta.estado, errorDelServicio(respuesta, "sin respuesta")));
    marcha().cargaEnCurso = marcha().ocupado = false;
    pantallaInicio_->bloquear(false);

    if (respuesta.estado == SESION_CADUCADA) {
        sesion().olvidarSesion();
        pantallaInicio_->pantallaInicio(
            errorDelServicio(respuesta, "Tu sesión ha caducado. Vuelve a iniciar sesión."), true);
    } else if (respuesta.estado == APP_ANTIGUA) {
        actualizacion_->comprobarActualizacion();
        pantallaInicio_->aviso(errorDelServicio(respuesta, "Hay que actualizar la app."), true);
    } else {
        pantallaInicio_->aviso(mensajeDeFallo(respuesta, "No se pudo entrar"), true);
    }
}

} // namespace launcher
