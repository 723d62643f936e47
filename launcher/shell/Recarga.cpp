/*
 * Replaces a game that has failed or that the player wants afresh. `recargarJuego` chooses between
 * three outcomes: a notice when the automatic quota is spent, a restart of the whole app, or a
 * reload in place. The last takes the old game down step by step, frees memory, returns to the
 * start screen and asks for a new ticket.
 */
#include "launcher/shell/Recarga.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/companion/menu/Zoom.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/companion/tactil/Minijuegos.h"
#include "launcher/shell/Avisos.h"
#include "launcher/shell/Partida.h"
#include "launcher/shell/carga/CargaJuego.h"
#include "launcher/shell/carga/Ticket.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "launcher/shell/vigilancia/AvisoCaida.h"
#include "launcher/shell/vigilancia/Conexion.h"
#include "launcher/shell/vigilancia/ReinicioApp.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

// Counts reloads in place for the whole run, not per ten minutes.
constexpr int MAX_AUTOMATICAS = 2;
constexpr Millis RECIENTES = 600'000;
/// An app that has only just restarted does not restart again by itself.
constexpr Millis TREGUA_REINICIO = 120'000;
constexpr Millis ESPERA_MEMORIA = 4000;

} // namespace

// With two reloads in place behind it, an automatic request only shows the notice, while one whose
// reason contains "botón" still goes on. App restarts don't add to `recargas_`.
void Recarga::recargarJuego(const QString& motivo) {
    if (marcha().recargando)
        return;
    // The times kept here serve only the message below; the quota looks at `recargas_`.
    std::erase_if(recargasHoras_, [this](Millis hora) { return now() - hora >= RECIENTES; });

    const bool porBoton = motivo.contains("botón");
    if (!porBoton && recargas_ >= MAX_AUTOMATICAS) {
        paso(format("recarga automática: ya van {} en esta apertura ({} en 10 min): se espera a que el "
                    "jugador pulse «Recargar»",
                    recargas_, recargasHoras_.size()));
        avisoCaida_->mostrarCaida();
    } else if (!reinicioEnMarcha(motivo, porBoton)) {
        recargarEnSitio(motivo);
    }
}

// `reiniciarApp` comes last in the condition because it acts: it must not be called when a test
// word or the truce rules a restart out. Ninety seconds after a restart an automatic request gets
// false and reloads in place, but the button still restarts. Wall time is used because
// `ultimoReinicio` is in epoch milliseconds.
bool Recarga::reinicioEnMarcha(const QString& motivo, bool porBoton) {
    const bool enTregua = wallTime().toMSecsSinceEpoch() - reinicioApp_->ultimoReinicio() <= TREGUA_REINICIO;
    return !marcha().conPrueba("recargavieja") && (porBoton || !enTregua) &&
           reinicioApp_->reiniciarApp("recarga: " + motivo);
}

void Recarga::recargarEnSitio(const QString& motivo) {
    marcha().recargando = true;
    recargasHoras_.push_back(now());
    // The reload is counted inside this call, by `++recargas_`; without the line the quota would
    // never fill.
    paso(format("RECARGA del juego ({}, {}.ª en esta sesión) · {}", motivo, ++recargas_, memoria()));
    registro().volcarRegistro();

    avisos_->quitarCaida();
    protegido({"recarga: capas de la app: "}, [this] { cerrarCapas(); });
    conexion_->soltarSocket();
    callado([this] { deviceOf(*this).audio().stopAll(); });
    partida_->parar();
    cargaJuego_->descartarJuego("recarga: " + motivo);
    const int capasQuitadas = vaciarStage();
    callado([this] { stage().setFocus(nullptr); });
    reparto().olvidarPartida();
    // `Partida::parar` doesn't undo the gestures, so they are switched off here.
    if (opciones().gestos())
        callado([this] { zoom_->activarGestos(false); });
    liberarMemoria();
    paso(format(
        "recarga: juego anterior fuera ({} capas suyas quitadas del stage) · {} · se pide un ticket nuevo",
        capasQuitadas, memoria()));

    // Cleared before the new ticket is asked for, so that a later request to reload isn't dropped
    // by the guard in `recargarJuego`.
    marcha().recargando = false;
    // No game runs any more, so leaving from here is no crash in the middle of play.
    registro().marcarEstado(Estado::Inicio);
    pantallaInicio_->pantallaInicio(PantallaInicio::VOLVIENDO);
    ticket_->jugar();
}

void Recarga::cerrarCapas() {
    barraTexto_->cerrarEditor(false);
    menuApp_->cerrarMenu();
    panelOpciones_->cerrarOpciones();
    minijuegos_->quitarFlechas();
}

// Removes the stage's children except the root and the launcher's own layers. It goes from last to
// first, so a removal doesn't shift those still to be visited. The count follows the removal, so
// one that throws isn't counted.
int Recarga::vaciarStage() {
    int quitadas = 0;
    const auto hijos = stage().children();
    for (auto hijo = hijos.rbegin(); hijo != hijos.rend(); ++hijo) {
        if (*hijo == &raiz() || capas().esMia(**hijo))
            continue;
        callado([&] {
            stage().removeChild(*hijo);
            ++quitadas;
        });
    }
    return quitadas;
}

void Recarga::liberarMemoria() {
    rt::Memory& memoriaDelProceso = deviceOf(*this).memory();
    callado([&] {
        memoriaDelProceso.collect();
        memoriaDelProceso.collectIfImminent(0);
    });
    // Collects once more after a pause, then logs the memory figure. The message spells out "4 s",
    // so it has to change along with `ESPERA_MEMORIA`.
    after(ESPERA_MEMORIA, [this] {
        callado([this] { deviceOf(*this).memory().collect(); });
        paso("recarga: 4 s después de quitar el juego anterior · " + memoria());
    });
}

} // namespace launcher
