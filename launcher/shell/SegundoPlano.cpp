/*
 * Quiets the app when it goes to the background and brings it back on return.
 * `marcha().enSegundoPlano` makes each passage happen once, however often the event arrives.
 * Leaving saves the volume and frame rate, lowers both, and writes the cache index and the
 * journal; returning restores them and then resumes the postponed work in timed steps.
 */
#include "launcher/shell/SegundoPlano.h"

#include "launcher/base/Registro.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/companion/tactil/Tactil.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "launcher/shell/vigilancia/Conexion.h"
#include "launcher/shell/vigilancia/Iconos.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/device/Application.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

constexpr double FPS_EN_FONDO = 2;

// After a return the window settles first, and the network last.
constexpr Millis ESPERA_VENTANA = 600;
constexpr Millis ESPERA_CONEXION = 800;
constexpr Millis ESPERA_ICONOS = 2500;
constexpr Millis ESPERA_INFORME_PANTALLA = 3000;
constexpr Millis ESPERA_DIAGNOSTICOS = 5000;

} // namespace

// The idle mode is set before the guard, so a repeated event still applies it.
void SegundoPlano::alDesactivar() {
    callado([this] { service<rt::Application>().setIdleMode(rt::IdleMode::Normal); });
    // A second pass would make `adormecer` save the silenced volume and the 2 fps as the values to
    // restore.
    if (std::exchange(marcha().enSegundoPlano, true))
        return;

    barraTexto_->cerrarEditor(true);
    tactil_->soltarArrastre();
    adormecer();
    panelOpciones_->cerrarOpciones();
    // Only a started game is marked as in the background; while one loads, the recorded state
    // stays as it was.
    if (marcha().juegoArrancado)
        registro().marcarEstado(Estado::Fondo);
    // Index and journal are written now because the system may end the app while it is in the
    // background.
    callado([this] { cacheRecursos_->guardarIndice(); });
    registro().volcarRegistro();
    callado([this] { deviceOf(*this).memory().collect(); });
    paso(format("app en segundo plano: sonido silenciado y {} fps (antes {}) · {}", stage().frameRate(),
                fpsAntes_, memoria()));
}

// The screen is kept on again only if a game is being played, even when the app was not marked as
// in the background.
void SegundoPlano::alActivar() {
    if (marcha().jugando)
        callado([this] { service<rt::Application>().setIdleMode(rt::IdleMode::KeepAwake); });
    if (!std::exchange(marcha().enSegundoPlano, false))
        return paso("app en primer plano");

    monitorCuadros_->empezarDeNuevo();
    calidadGrafica_->saltarMuestras();
    despertar();
    paso(format("app en primer plano: sonido y {} fps restaurados", stage().frameRate()));
    if (marcha().juegoArrancado)
        registro().marcarEstado(Estado::Ok);

    retomarLoAplazado();
    ventana_->medirLuego("vuelta al primer plano", ESPERA_VENTANA);
    after(ESPERA_CONEXION, [this] { conexion_->vueltaConexion(); });
    // These timers run from the same moment, so the delays set the order: window at 600 ms,
    // connection at 800, icons at 2500.
    if (marcha().juegoArrancado)
        after(ESPERA_ICONOS, [this] { iconos_->repararIconos(true); });
}

void SegundoPlano::adormecer() {
    callado([this] {
        rt::Audio& audio = deviceOf(*this).audio();
        sonidoAntes_ = audio.volume();
        audio.setVolume(0);
    });
    // Must be read before the next line overwrites it.
    fpsAntes_ = stage().frameRate();
    stage().setFrameRate(FPS_EN_FONDO);
}

// A saved volume of 0 comes back as 1. A saved rate of 24 is restored, but one of 2 or less gives
// way to `FPS_NORMAL`.
void SegundoPlano::despertar() {
    callado([this] { deviceOf(*this).audio().setVolume(sonidoAntes_ > 0 ? sonidoAntes_ : 1); });
    stage().setFrameRate(fpsAntes_ > FPS_EN_FONDO ? fpsAntes_ : FPS_NORMAL);
}

// Both `tomar` calls are made at once and only the sending waits. The lambda copies `motivo`,
// because the list is gone when the timer fires.
void SegundoPlano::retomarLoAplazado() {
    if (informePantalla_->tomarAplazada())
        after(ESPERA_INFORME_PANTALLA, [this] { informePantalla_->enviarPantalla(); });
    for (const QString& motivo : envioDiag_->tomarAplazados())
        after(ESPERA_DIAGNOSTICOS, [this, motivo] { envioDiag_->enviarDiagnostico(motivo, true); });
}

} // namespace launcher
