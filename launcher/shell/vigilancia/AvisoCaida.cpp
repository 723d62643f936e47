/*
 * Draws the app's notice for a lost connection and hooks the game's own alerts, so that a button
 * in either leads to the same reload. Whether there is a drop, and whether the account was opened
 * elsewhere, is read from conexion_ at the moment of drawing.
 */
#include "launcher/shell/vigilancia/AvisoCaida.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Recorrido.h"
#include "launcher/base/Registro.h"
#include "launcher/shell/Avisos.h"
#include "launcher/shell/Recarga.h"
#include "launcher/shell/vigilancia/Conexion.h"
#include "runtime/device/Application.h"

namespace launcher {

namespace {

constexpr const char* ALERTA_DEL_JUEGO = "com.fennick.ui.controls.alert.BaseAlerFrame";
constexpr int ULTIMO_NIVEL_ALERTAS = 4;
constexpr double ANCHO_SALIR = 170;
constexpr int MUCHAS_RECARGAS = 2;

} // namespace

void AvisoCaida::mostrarCaida() {
    if (marcha().recargando || !conexion_->conexionCaida())
        return;
    Aviso aviso{.titulo = "Se perdió la conexión con el servidor",
                .cuerpo = textoPerdida(),
                .boton1 = "Recargar el juego",
                .boton2 = "Salir",
                .accion1 = {this, [this] { recarga_->recargarJuego("botón de la app"); }},
                .accion2 = {this, &AvisoCaida::salir}};
    // Only the texts change here: coming back in is the same reload, so accion1 stays as set
    // above.
    if (conexion_->otroSitio()) {
        aviso.titulo = "Tu cuenta entró desde otro sitio";
        aviso.cuerpo =
            "Se ha abierto tu cuenta en otro dispositivo (o en el navegador). «Volver a entrar» la "
            "abre aquí otra vez (y cierra la otra).";
        aviso.boton1 = "Volver a entrar";
    }
    avisos_->dibujarAviso(aviso, ANCHO_SALIR);
    // The notice is already drawn by now, so a failure while reaching into the game's alerts
    // cannot keep it from the player.
    protegido({"conexión: aviso del juego: "}, [this] { engancharAvisoJuego(); });
    paso(format("conexión: aviso de la app en pantalla («{}» / «{}»)", aviso.boton1, aviso.boton2));
}

QString AvisoCaida::textoPerdida() const {
    QString texto = "Pasa al cambiar de red, con mala cobertura o si el móvil cortó la conexión en segundo "
                    "plano. «Recargar el juego» vuelve a entrar (como recargar la página en el PC).";
    // After 0 or 1 reloads the text stays plain; from the second on, the count and the advice to
    // leave are added.
    if (recarga_->recargas() >= MUCHAS_RECARGAS) {
        texto += format(" Ya se recargó {} veces: si va lento, mejor «Salir» y abrir la app otra vez.",
                        recarga_->recargas());
    }
    return texto;
}

void AvisoCaida::salir() {
    registro().marcarEstado(Estado::Salida);
    service<rt::Application>().exit();
}

void AvisoCaida::engancharAvisoJuego() {
    const Ref<rt::Class> clase = juego().claseJuego(ALERTA_DEL_JUEGO);
    if (!clase)
        return;
    const auto alertas = instanciasEnPantalla(*clase, capas(), ULTIMO_NIVEL_ALERTAS);
    // Each call adds the listener to all the alerts it finds; the flag below only limits the
    // journal line to one until olvidarPartida.
    for (const Ref<rt::DisplayObject>& alerta : alertas)
        alerta->addEventListener("response", {this, &AvisoCaida::alRespuestaAvisoJuego});
    if (!alertas.empty() && !std::exchange(avisoJuegoEnganchado_, true))
        paso(format("conexión: el botón del aviso del juego ({}) ahora recarga el juego", alertas.size()));
}

void AvisoCaida::alRespuestaAvisoJuego() {
    // The alert may be answered after the state has changed, so the drop is checked again before
    // reloading.
    if (conexion_->conexionCaida())
        recarga_->recargarJuego("botón del aviso del juego");
}

} // namespace launcher
