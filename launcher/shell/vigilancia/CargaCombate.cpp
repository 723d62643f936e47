/*
 * Follows one battle load at a time, from the pass that first sees it to the first pass that no
 * longer does. While it lasts, the elapsed time and the game's progress decide on three steps:
 * emptying part of the download queue, sending a diagnosis and offering a reload. The flags in
 * carga_ keep the rescue and the offer to one per load, and tell terminar whether the end is worth
 * a journal line.
 */
#include "launcher/shell/vigilancia/CargaCombate.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Juego.h"
#include "launcher/shell/Avisos.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/vigilancia/Combate.h"
#include "runtime/device/Device.h"

namespace launcher {

namespace {

constexpr const char* TIPO_AVISO = "combate";
constexpr const char* MOTIVO_INFORME = "combate-sin-entrar";

// The first three count from the pass that first saw the load, the last from the latest change of
// the percentage.
constexpr int SEGUNDOS_RESCATE = 30;
constexpr int SEGUNDOS_INFORME = 50;
constexpr int SEGUNDOS_OFERTA = 90;
constexpr int SEGUNDOS_SIN_AVANCE = 40;
constexpr double INMINENCIA = 0.25;

// The numbers of the game's download queue.
constexpr int PRIORIDAD_EFECTOS = 8;
constexpr int PRIORIDAD_NOMBRES = 7;
constexpr int PRIORIDAD_MAXIMA = 10;
constexpr int COMO_BYTES = 1;

} // namespace

void CargaCombate::vigilarCargaCombate() {
    protegido({"vigilar la carga del combate: ", &fallos_}, [this] {
        // Without the game's classes nothing can be told, so a load already being followed is left
        // as it is.
        if (!combate_->disponible())
            return;
        if (!combate_->cargando())
            terminar();
        else if (carga_)
            seguir(*carga_);
        else
            empezar();
    });
}

void CargaCombate::empezar() {
    carga_ = Seguimiento{.combateDesde = now()};
    callado([this] { deviceOf(*this).memory().collectIfImminent(INMINENCIA); });
}

void CargaCombate::seguir(Seguimiento& carga) {
    const int segundos = segundosDesde(carga.combateDesde);
    const int avance = combate_->gestor().get("resourceModel").call("progress").toInt();
    // combProg starts at -1, so a first reading of 0 counts as a change and starts the clock for
    // the stall.
    if (std::exchange(carga.combProg, avance) != avance)
        carga.combProgT = now();

    // Both times must be up: progress that last moved at 45 s brings the offer at 90 s, but if it
    // last moved at 60 s the offer waits until 100 s.
    const bool atascada =
        segundos >= SEGUNDOS_OFERTA && segundosDesde(carga.combProgT) >= SEGUNDOS_SIN_AVANCE;
    // The exchange stands last, so a stall in the background does not use up the only offer.
    if (atascada && !marcha().enSegundoPlano && !std::exchange(carga.combateOfrecido, true))
        ofrecerRecarga(carga, segundos);
    if (segundos >= SEGUNDOS_RESCATE && !std::exchange(carga.combateRescatado, true))
        rescatar(avance, segundos);
    // The limit on reports is kept in marcha() under the reason, not in this load's data;
    // combateAvisado only serves terminar.
    if (segundos >= SEGUNDOS_INFORME && marcha().primeraVez(MOTIVO_INFORME)) {
        carga.combateAvisado = true;
        informar(avance, segundos);
    }
}

void CargaCombate::terminar() {
    if (carga_ && (carga_->combateRescatado || carga_->combateAvisado)) {
        paso(format("combate: la carga terminó a los {} s{}", segundosDesde(carga_->combateDesde),
                    carga_->combateRescatado ? " (tras quitar de la cola los efectos de habilidades)" : ""));
    }
    carga_.reset();
    // This runs on every pass without a loading battle, so the name is checked to leave any other
    // notice in that layer alone.
    if (capas().capaCaida && capas().capaCaida->name() == TIPO_AVISO)
        avisos_->quitarCaida();
}

void CargaCombate::ofrecerRecarga(const Seguimiento& carga, int segundos) {
    pasoError(
        format("combate: sin avanzar desde hace {} s ({} %, {} s en total) · {}: se ofrece «Recargar el "
               "juego»",
               segundosDesde(carga.combProgT), carga.combProg, segundos, combate_->estadoCargaCombate()));
    avisos_->mostrarAviso(
        {.tipo = TIPO_AVISO,
         .titulo = "El combate no termina de cargar",
         .cuerpo =
             format("La pantalla de carga del combate lleva {} s sin avanzar (red lenta o una descarga que "
                    "no llega). «Recargar el juego» vuelve a entrar; «Seguir esperando» la deja como está.",
                    segundos),
         .boton1 = "Recargar el juego",
         .boton2 = "Seguir esperando"});
}

void CargaCombate::rescatar(int avance, int segundos) {
    pasoError(
        format("combate: la pantalla de carga no termina tras {} s (avance {} %) · {} · {}: se quitan de "
               "la cola los efectos y nombres de habilidades pendientes",
               segundos, avance, combate_->estadoCargaCombate(), memoria()));
    const Value cola = juego().instancia(clases::LOADER_MANAGER);
    if (cola.isNull())
        return;
    cola.call("clearLoaderInfoBypriority", {PRIORIDAD_EFECTOS});
    cola.call("clearLoaderInfoBypriority", {PRIORIDAD_NOMBRES});
    // Any small file will do: its arrival makes the queue look at what is left.
    cola.call("load", {combate_->baseRecursos() + "crossdomain.xml", COMO_BYTES, PRIORIDAD_MAXIMA, nullptr});
}

void CargaCombate::informar(int avance, int segundos) {
    pasoError(format("combate: SIGUE sin entrar tras {} s (avance {} %) · {}: se manda el diagnóstico",
                     segundos, avance, combate_->estadoCargaCombate()));
    envioDiag_->enviarDiagnostico(MOTIVO_INFORME, true);
}

} // namespace launcher
