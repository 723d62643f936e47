/*
 * Gathers requests for a screen report into one pending reason, waits, and posts a single form
 * with the measurements current at the time of sending. The pending text doubles as the sign that
 * a send is already under way: only the request that finds it empty starts a timer.
 */
#include "launcher/shell/pantalla/InformePantalla.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Sesion.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/opciones/ResumenOpciones.h"
#include "launcher/companion/tactil/Tactil.h"
#include "launcher/shell/diagnostico/Dispositivo.h"
#include "launcher/shell/pantalla/RedSeguridad.h"
#include "launcher/shell/pantalla/TamanoJuego.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

constexpr Millis ESPERA_MINIMA = 300;
constexpr Millis ENTRE_INFORMES = 10'000;
constexpr int MAX_MOTIVOS = 150;

} // namespace

void InformePantalla::pedirPantalla(const QString& motivo) {
    if (!sesion().abierta())
        return;
    if (pantallaPendiente_.isEmpty()) {
        pantallaPendiente_ = motivo;
        // With a report sent at 50,000 and a request at 53,000, the wait is 7,000 ms. The initial
        // value of ultimaPantalla_ lies so far back that the first report waits just the minimum
        // of 300 ms.
        after(std::max(ESPERA_MINIMA, ultimaPantalla_ + ENTRE_INFORMES - now()),
              [this] { enviarPantalla(); });
    } else if (!pantallaPendiente_.contains(motivo) && pantallaPendiente_.size() < MAX_MOTIVOS) {
        // The length is tested before appending, so the text can pass MAX_MOTIVOS; campos() cuts
        // it to 160.
        pantallaPendiente_ += " + " + motivo;
    }
}

void InformePantalla::enviarPantalla() {
    if (marcha().enSegundoPlano) {
        // The reason stays pending and no timer is left, so new requests only add to it until
        // enviarPantalla() is called again.
        pantallaAplazada_ = true;
        return;
    }
    // Emptied before sending, so that a request made from here on starts a timer of its own. A
    // reason refused by the limit is dropped.
    const QString motivo = std::exchange(pantallaPendiente_, {});
    if (motivo.isEmpty() || !pantallasEnviadas_.admite())
        return;

    ultimaPantalla_ = now();
    web().api("/api/app/pantalla", campos(motivo),
              {this, [this, motivo](const Respuesta& respuesta) {
                   // An answer cut or timed out is no answer, whatever status its headers gave.
                   const int estado = respuesta.llego() ? respuesta.estado : 0;
                   paso(format("pantalla enviada al servidor ({}): HTTP {}", motivo, estado),
                        estado != 200 && estado != 0);
               }});
}

rt::FormFields InformePantalla::campos(const QString& motivo) const {
    const rt::ScreenFacts pantalla = deviceOf(*this).screen().facts();
    // Empty when the game's size is not available; the form then carries "-".
    const auto delJuego = juego().tamanoSR();
    return {
        {"motivo", motivo.left(160)},
        {"modelo", dispositivo_->modeloTxt().left(100)},
        {"android", dispositivo_->androidTxt().left(60)},
        {"app", configuracion().version() + ' ' + configuracion().nombreVariante()},
        {"ventana", medidas(geometria().real())},
        {"fullscreen", medidas(geometria().pantallaCompleta())},
        {"resolucion", medidas(pantalla.resolution)},
        {"dpi", pantalla.dpi},
        {"logico", medidas(geometria().logico())},
        {"escala", rt::toFixed(geometria().escala, 3)},
        {"juego", delJuego ? medidas(*delJuego) : "-"},
        {"orientacion", rt::toText(stage().orientation())},
        {"bloqueo", monitorCuadros_->maxBloqueo()},
        {"cambios", format("{}/{}/{}/{}", ventana_->cambiosVentana(), tamanoJuego_->remaquetados(),
                           redSeguridad_->desbordes(), ventana_->mediciones())},
        {"segundos", segundosDesde(marcha().inicioJuego.value_or(now()))},
        {"tactil", tactil_->textoTactil()},
        {"opciones", resumenOpciones_->textoOpciones()},
    };
}

} // namespace launcher
