/*
 * Times a web request from its start to the arrival of the status and reports the result to Ping.
 * enCurso_ stands for the one request in flight: hacerPing fills it, the status event adds the
 * code and the time, and terminar empties it at the end or at the time limit.
 */
#include "launcher/companion/hud/PingWeb.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Sesion.h"
#include "launcher/companion/hud/Ping.h"
#include "runtime/net/HttpLoader.h"
#include "runtime/net/NetEvents.h"

namespace launcher {

namespace {

constexpr Millis PLAZO = 8000;
constexpr int NO_ENCONTRADA = 404;
constexpr int TICS_SIN_RUTA = 10;
constexpr double MEDIO_CUADRO = 0.5;

} // namespace

void PingWeb::hacerPingSiToca() {
    // The counter moves only once the route is known to be missing. One tick in ten then passes:
    // with ticks every 3 s, a request every 30 s.
    if (!pingSinRuta_ || ++pingSaltos_ % TICS_SIN_RUTA == 0)
        hacerPing();
}

void PingWeb::hacerPing() {
    if (enCurso_ || (!sesion().abierta() && !marcha().jugando))
        return;
    // Must be filled before the request is made, because terminar may run within pedirBreve and
    // reads it.
    enCurso_ = Peticion{.inicio = now()};
    const Ref<rt::HttpLoader> cargador =
        web().pedirBreve({.url = format("{}/api/app/ping?n={}", configuracion().servidor(), ++pingEnviados_),
                          .headers = {web().cabeceraApp()}},
                         {this, [this](const Respuesta& respuesta) { terminar(respuesta.completa()); }});
    // A request that could not be started has ended already.
    if (!enCurso_)
        return;

    const auto alLlegarEstado = [this](rt::HttpStatusEvent& evento) {
        enCurso_->estado = evento.status();
        enCurso_->llegada = now();
    };
    cargador->addEventListener(rt::HttpStatusEvent::HTTP_STATUS, {this, alLlegarEstado});
    enCurso_->plazo = after(PLAZO, [this, cargador] {
        cargador->close();
        terminar(false);
    });
}

void PingWeb::terminar(bool contestado) {
    Peticion peticion = *std::exchange(enCurso_, std::nullopt);
    peticion.plazo.cancel();
    if (peticion.estado == NO_ENCONTRADA && !std::exchange(pingSinRuta_, true))
        paso("ping: el servidor no tiene /api/app/ping (servidor sin actualizar): se mide cada 30 s");
    // The status alone is enough for a sample. If it came after 80 ms and the rest never did, the
    // 80 ms still count; without a status, a failure is a lost ping.
    if (!contestado && !peticion.llegada)
        return ping_->apuntarPerdido();

    const int muestra = ping_->muestraDe(peticion.llegada.value_or(now()) - peticion.inicio, MEDIO_CUADRO);
    ping_->apuntarMuestra(muestra);
    if (pingPrimeros_.completaCon(muestra)) {
        paso(format(
            "ping: primeras medidas {} ms (si la 1.ª es mucho mayor, Android reutiliza la conexión: bien)",
            pingPrimeros_.texto()));
    }
}

} // namespace launcher
