/*
 * Switches on what a running game needs and, for a reload, takes its listeners and clocks away
 * again. `empezar` first records the state that the others read, then attaches the frame and stage
 * listeners, and then starts the heartbeat, the HUD and the ping. One method both adds and removes
 * the listeners, so the two sets stay equal.
 */
#include "launcher/shell/Partida.h"

#include "launcher/base/Estilo.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/hud/Ping.h"
#include "launcher/companion/menu/Zoom.h"
#include "launcher/companion/tactil/Minijuegos.h"
#include "launcher/shell/Latido.h"
#include "launcher/shell/Vigilante.h"
#include "launcher/shell/carga/FranjaCarga.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "launcher/shell/pantalla/Espaciado.h"
#include "launcher/shell/pantalla/TamanoJuego.h"
#include "runtime/device/Application.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/net/HttpSettings.h"

namespace launcher {

namespace {

constexpr Millis ESPERA_HTTP = 30'000;
/// The framework copies the stage's size at the end of a frame; the launcher must have the last word.
constexpr rt::ListenerOptions EL_ULTIMO{.priority = -1000};
// In the capture phase the stage hears of an object added anywhere below it while the event is on
// its way down.
constexpr rt::ListenerOptions AL_BAJAR{.capture = true};

} // namespace

// `inicioJuego` has to be set before `latido_->empezar()`, because each beat counts its seconds
// from it.
void Partida::empezar() {
    fijarEspera();
    pantallaInicio_->limpiarUi();
    marcha().jugando = true;
    marcha().inicioJuego = now();
    stage().setColor(NEGRO);
    callado([this] { service<rt::Application>().setIdleMode(rt::IdleMode::KeepAwake); });
    franjaCarga_->mostrarCarga();

    escuchar(true);
    latido_->empezar();
    if (opciones().gestos())
        zoom_->activarGestos(true);
    protegido({"calidad automática: "}, [this] { calidadGrafica_->calidadAutoPorPixeles(); });
    protegido({.prefijo = "barra Driftdeck: ", .conPila = true}, [this] {
        hud_->crearHud();
        calidadGrafica_->aplicarCalidad("al empezar a jugar");
    });
    ping_->empezar();
}

// Leaves `jugando` and the zoom gestures as they are; `Recarga` switches the gestures off itself.
void Partida::parar() {
    escuchar(false);
    latido_->parar();
    ping_->parar();
}

void Partida::fijarEspera() {
    service<rt::HttpSettings>().setIdleTimeout(ESPERA_HTTP);
    paso(format("red: una petición se corta tras {} s sin respuesta", ESPERA_HTTP / 1000));
}

// Removal must name the same event, handler and options as the addition, so both go through these
// calls and only the member function differs. A listener added here is thereby also removed by
// `parar`.
void Partida::escuchar(bool si) {
    const auto cambiar =
        si ? &rt::EventDispatcher::addEventListener : &rt::EventDispatcher::removeEventListener;
    (raiz().*cambiar)(rt::Event::ENTER_FRAME, {vigilante_.get(), &Vigilante::vigilar}, {});
    (stage().*cambiar)(rt::Event::EXIT_FRAME, {tamanoJuego_.get(), &TamanoJuego::fijarTamanoJuego},
                       EL_ULTIMO);
    (stage().*cambiar)(rt::Event::ADDED_TO_STAGE, {espaciado_.get(), &Espaciado::quitarEspaciado}, AL_BAJAR);
    (stage().*cambiar)(rt::Event::ADDED_TO_STAGE, {minijuegos_.get(), &Minijuegos::vigilarMinijuegos},
                       AL_BAJAR);
}

} // namespace launcher
