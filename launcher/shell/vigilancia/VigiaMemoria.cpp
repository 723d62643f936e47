/*
 * Compares the app's private memory with a notice threshold and a higher-priority restart
 * threshold, and answers with a notice to the player or a restart of the app. The check runs in
 * vigilarMemoria, which hands the restart case to atenderMuyAlta; that one waits for a battle to
 * end, schedules the restart or falls back to the notice. Two members carry state from one check
 * to the next: reinicioPorMemoria_ marks an episode already logged, and reinicioAuto_ a restart
 * already scheduled. Both have to be cleared for a new episode to be handled from the start.
 */
#include "launcher/shell/vigilancia/VigiaMemoria.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Memoria.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/shell/Avisos.h"
#include "launcher/shell/vigilancia/Combate.h"
#include "launcher/shell/vigilancia/ReinicioApp.h"
#include "runtime/device/Device.h"

#include <cmath>

namespace launcher {

namespace {

/// So far above the restart threshold, not even a battle is waited for.
constexpr double MARGEN_URGENTE_MB = 300;
constexpr Millis DURACION_MENSAJE = 4000;
constexpr Millis ESPERA_REINICIO = 2500;
constexpr Millis TREGUA_ALTA = 900'000;
constexpr Millis TREGUA_MUY_ALTA = 300'000;

// A recent restart outranks the battle: with 240 seconds since the last one, the text says that
// the player is told, whatever puedeEsperar holds.
QString loQueSeHace(bool puedeEsperar, std::optional<int> reinicioReciente) {
    if (reinicioReciente)
        return format("no se reinicia la app sola, que ya se reinició hace {} s (como mucho una vez cada 10 "
                      "min): se avisa al jugador",
                      *reinicioReciente);
    return puedeEsperar ? "se reinicia la app al acabar el combate" : "se reinicia la app";
}

// Nothing for a missing member or one that is no number, so that the caller can tell it from a
// threshold of 0, which is a valid way to switch the check off.
std::optional<double> umbralDe(const QJsonValue& valor) {
    const double megas = comoNumero(valor);
    if (valor.isUndefined() || std::isnan(megas))
        return std::nullopt;
    return megas;
}

} // namespace

void VigiaMemoria::umbralesMemoria(const QJsonValue& umbrales, const QString& deDonde) {
    // Thresholds set by a test word win over those of the server.
    if (marcha().conPrueba("memaviso=") || marcha().conPrueba("memreinicio="))
        return;
    const auto aviso = umbralDe(umbrales["aviso"]);
    const auto reinicio = umbralDe(umbrales["reinicio"]);
    // The two are taken together or not at all, and unchanged values are not logged again.
    if (!aviso || !reinicio || (aviso == memAvisoMb_ && reinicio == memReinicioMb_))
        return;
    memAvisoMb_ = *aviso;
    memReinicioMb_ = *reinicio;
    paso(format("memoria: umbrales del servidor ({}): aviso {} MB · reinicio {} MB", deDonde, memAvisoMb_,
                memReinicioMb_));
}

double VigiaMemoria::privadaMb() const {
    return deviceOf(*this).memory().figures().privateBytes / MEGA;
}

void VigiaMemoria::vigilarMemoria() {
    const double mbP = privadaMb();
    // The peak is kept up before the early return, so it also covers loading and time in the
    // background.
    memMaxMb_ = std::max(memMaxMb_, mbP);
    if (!marcha().juegoArrancado || marcha().recargando || marcha().enSegundoPlano ||
        reinicioApp_->reiniciando())
        return;

    const auto alcanza = [mbP](double umbral) { return umbral > 0 && mbP >= umbral; };
    if (alcanza(memReinicioMb_))
        return atenderMuyAlta(mbP);
    // Below the restart threshold the episode is over; the next rise to it is logged afresh.
    reinicioPorMemoria_.clear();
    if (alcanza(memAvisoMb_) && !combate_->enCombate())
        avisoMemoria(mbP, Nivel::Alto);
}

void VigiaMemoria::atenderMuyAlta(double mbP) {
    // With a threshold of 1200 MB, a battle holds the restart back at 1499 MB but no longer at
    // 1500.
    const bool puedeEsperar = combate_->enCombate() && mbP < memReinicioMb_ + MARGEN_URGENTE_MB;
    // Thresholds that the memory of any fresh start reaches would otherwise restart the app for good. Where
    // the app cannot restart itself there is no loop to stop: the player is asked as always.
    const bool reinicia = reinicioApp_->puedeReiniciar();
    const auto reciente = reinicia ? reinicioApp_->reinicioReciente() : std::nullopt;
    if (reinicioPorMemoria_.isEmpty()) {
        reinicioPorMemoria_ =
            format("memoria muy alta (privada {} MB, umbral {})", rt::roundToInt(mbP), memReinicioMb_);
        paso(format("memoria: {}: {}", reinicioPorMemoria_, loQueSeHace(puedeEsperar, reciente)));
    }
    // While a restart is pending, later checks neither schedule a second one nor show a notice.
    if (puedeEsperar || reinicioAuto_)
        return;
    if (reinicia && !reciente)
        programarReinicio();
    else
        avisoMemoria(mbP, Nivel::MuyAlto);
}

void VigiaMemoria::programarReinicio() {
    avisos_->quitarCaida();
    hud_->avisoHud("Reiniciando la app para liberar memoria…", DURACION_MENSAJE);
    reinicioAuto_ = now();
    // The delay leaves the message on screen for a moment. If the restart fails, clearing the mark
    // lets a later check try again.
    after(ESPERA_REINICIO, [this] {
        if (!reinicioApp_->reiniciarApp(reinicioPorMemoria_))
            reinicioAuto_.reset();
    });
}

void VigiaMemoria::avisoMemoria(double mbP, Nivel nivel) {
    // Both levels share this deadline, and a notice held back here does not move it.
    if (now() < memAvisoHasta_ || capas().capaCaida)
        return;
    const bool alta = nivel == Nivel::MuyAlto;
    memAvisoHasta_ = now() + (alta ? TREGUA_MUY_ALTA : TREGUA_ALTA);

    const bool reinicia = reinicioApp_->puedeReiniciar();
    const int megas = rt::roundToInt(mbP);
    paso(format("memoria: aviso al jugador (privada {} MB, umbral {} MB, {}.º){}", megas,
                alta ? memReinicioMb_ : memAvisoMb_, ++memAvisos_,
                reinicia ? "" : " · sin extensión: se le pide cerrar y abrir la app"));

    const QString boton = reinicia ? "Reiniciar ahora" : "Cerrar la app";
    const QString consejo =
        reinicia ? "Al reiniciar vuelves a entrar solo, donde estabas (tarda como abrir la app)."
                 : "Pulsa «Cerrar la app» y ábrela otra vez: entrarás solo, donde estabas.";
    avisos_->mostrarAviso(
        {.tipo = "memoria",
         .titulo = "La app necesita reiniciarse para liberar memoria",
         .cuerpo = format("Llevas un rato jugando y la app ya ocupa {} MB. Si sigue subiendo, "
                          "Android puede cerrarla de golpe. {}",
                          megas, consejo),
         .boton1 = boton,
         .boton2 = "Más tarde",
         .accion1 = {this, [this, boton] { alAceptarAviso(boton); }}});
}

void VigiaMemoria::alAceptarAviso(const QString& boton) {
    paso(format("memoria: el jugador pulsó «{}»", boton));
    // Serves both button labels: where no restart can be made, the app is closed so that the
    // player can come back.
    if (!reinicioApp_->reiniciarApp("aviso de memoria: el jugador pulsó «Reiniciar ahora»"))
        reinicioApp_->cerrarParaVolver("aviso de memoria: el jugador cerró la app");
}

// The notice deadline, the notice count and the peak outlive the game.
void VigiaMemoria::olvidarPartida() {
    reinicioPorMemoria_.clear();
    reinicioAuto_.reset();
}

} // namespace launcher
