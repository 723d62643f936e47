/*
 * Runs once per frame while a game is on, from the listener that `Partida` attaches. It first
 * restores the stage's scale and the game's size, then gives the features their turn, and last
 * puts the launcher's layers in order. Costlier work is thinned out by `Cadencia` members instead
 * of running on each frame.
 */
#include "launcher/shell/Vigilante.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/companion/cache/Descarga.h"
#include "launcher/companion/calidad/Efectos.h"
#include "launcher/companion/ocultos/Jugadores.h"
#include "launcher/companion/ocultos/Ocultos.h"
#include "launcher/shell/carga/ConfigJuego.h"
#include "launcher/shell/pantalla/TamanoJuego.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "launcher/shell/vigilancia/AhorroMusica.h"
#include "launcher/shell/vigilancia/Conexion.h"
#include "runtime/display/Stage.h"

namespace launcher {

void Vigilante::vigilar() {
    const rt::StackFrame marco("Lanzador/vigilar");
    reponerEscala();
    tamanoJuego_->fijarTamanoJuego();
    configJuego_->vigilarContexto();
    darTurnos();
    ordenarCapas();
}

// The launcher relies on the show-all mode, so another mode set by the game is undone on the next
// frame.
void Vigilante::reponerEscala() {
    if (stage().scaleMode() != rt::StageScaleMode::ShowAll) {
        paso(cambiosEscala_, format("el juego puso el modo de escala {} (stage {}): se vuelve a showAll",
                                    stage().scaleMode(), medidas(stage().stageSize())));
        // The size is taken before the mode is put back, while the stage still reports it under
        // the game's mode.
        ventana_->fijarReal(stage().stageSize(), "el juego pidió noScale", Ventana::Ocasion::Resize);
        stage().setScaleMode(rt::StageScaleMode::ShowAll);
    }
    stage().setAlign(rt::StageAlign::TopLeft);
}

void Vigilante::darTurnos() {
    ocultos_->aplicarOcultos();
    // The cadence is asked only while an injection is pending, because of the short circuit.
    if (cacheRecursos_->esperaInyeccion() && cacheMirado_.toca(now()))
        cacheRecursos_->inyectarCache();
    // What follows works on a game that is already up; hiding and cache injection above also run
    // while it loads.
    if (!marcha().juegoArrancado)
        return;

    if (descarga_->activa())
        descarga_->seguirDescarga();
    // One 500 ms cadence covers players and effects, so `aplazarJugadores` puts off both.
    if (jugMirado_.toca(now())) {
        jugadores_->aplicarJugadores();
        efectos_->aplicarEfectos();
        if (configuracion().varianteGpu())
            efectos_->sin3DModoGpu();
    }
    if (conexionMirada_.toca(now())) {
        conexion_->vigilarConexion();
        ahorroMusica_->ahorroMusica();
    }
}

void Vigilante::ordenarCapas() {
    const Capas& mias = capas();
    mias.apilar();
    // The HUD gives way to the keyboard, the menu and the diagnostic panel, and returns on the
    // first frame with none of them open.
    if (mias.capaHud)
        mias.capaHud->setVisible(!mias.capaTeclado && !mias.menu && !mias.capaDiag);
}

} // namespace launcher
