/*
 * Runs on every frame: in the foreground it measures the gap since the previous frame, gathers the
 * frames into a rate about once a second and gives the journal its chance to flush. Each new rate
 * also feeds the averages per quality, the automatic quality and the HUD. In the background it
 * only counts the frame and keeps the sound muted.
 */
#include "launcher/shell/vigilancia/MonitorCuadros.h"

#include "launcher/base/Registro.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/shell/pantalla/Espaciado.h"
#include "runtime/device/Device.h"

namespace launcher {

namespace {

constexpr Millis SEGUNDO = 1000;
constexpr Millis BLOQUEO_APUNTADO = 1500;
constexpr Millis BLOQUEO_GRAVE = 5000;
constexpr const char* HILO_PRINCIPAL = "hilo principal";

} // namespace

void MonitorCuadros::alCuadro() {
    ++cuadrosVistos_;
    if (marcha().enSegundoPlano) {
        // Checked on each background frame, so a volume raised while away goes back to 0.
        if (rt::Audio& audio = deviceOf(*this).audio(); audio.volume() > 0)
            callado([&] { audio.setVolume(0); });
        ultimoCuadro_.reset();
        return;
    }
    // The first frame after a reset only leaves its time, as there is nothing to measure from.
    if (const auto anterior = std::exchange(ultimoCuadro_, now())) {
        medirRitmo();
        medirHueco(*ultimoCuadro_ - *anterior);
        registro().volcarSiToca();
    }
}

void MonitorCuadros::empezarDeNuevo() {
    ultimoCuadro_.reset();
    fpsDesde_.reset();
    fpsCuadros_ = 0;
}

QString MonitorCuadros::textoBloqueo() const {
    return format("bloqueo máx. del hilo principal {} ms (a los {} s) · ≥1 s: {} · ≥5 s: {} · {}",
                  maxBloqueo_, maxBloqueoEn_, bloqueos1s_, bloqueos5s_, espaciado_->resumen());
}

void MonitorCuadros::medirRitmo() {
    ++fpsCuadros_;
    if (!fpsDesde_)
        fpsDesde_ = now();
    const Millis lapso = now() - *fpsDesde_;
    if (lapso < SEGUNDO)
        return;
    // Divided by the real length of the window, which a slow frame can stretch: 45 frames in 1500
    // ms give 30.
    fpsActual_ = static_cast<double>(std::exchange(fpsCuadros_, 0)) * SEGUNDO / lapso;
    fpsDesde_ = now();

    if (marcha().juegoArrancado) {
        Muestras& muestras = fpsPorCalidad_[opciones().calidad()];
        muestras.suma += fpsActual_;
        ++muestras.n;
        // A failed sample ends the measuring, so that the same failure does not come back with
        // every new rate.
        if (calidadGrafica_->midiendo() &&
            !protegido({"calidad automática: "}, [this] { calidadGrafica_->muestraCalidadAuto(); }))
            calidadGrafica_->dejarDeMedir();
    }
    hud_->pintarHud();
}

void MonitorCuadros::medirHueco(Millis hueco) {
    if (hueco > maxBloqueo_) {
        maxBloqueo_ = hueco;
        maxBloqueoEn_ = segundosDesde(0);
    }
    // A gap of 6000 ms adds to both counters and is journaled as grave; one of 1200 ms adds to the
    // first only and leaves no line.
    bloqueos1s_ += hueco >= SEGUNDO;
    bloqueos5s_ += hueco >= BLOQUEO_GRAVE;
    if (hueco >= BLOQUEO_APUNTADO)
        apuntarBloqueo(hueco);
}

void MonitorCuadros::apuntarBloqueo(Millis hueco) const {
    const bool grave = hueco >= BLOQUEO_GRAVE;
    const QString& ultimo = registro().ultimoPaso();
    // If the last step is itself a line about a stall, the one before it is quoted, as it tells
    // more about what was running.
    const QString& antes = ultimo.startsWith(HILO_PRINCIPAL) ? registro().penultimoPaso() : ultimo;
    QString linea = format("{} bloqueado {} ms{} · terminó {} · lo último antes: «{}» · {}", HILO_PRINCIPAL,
                           hueco, grave ? " (Android mostraría «no responde»)" : "",
                           wallTime().toMSecsSinceEpoch(), antes.left(110), memoria());
    if (!marcha().juegoArrancado)
        linea +=
            format(" · cargando desde hace {} s", segundosDesde(marcha().inicioJuego.value_or(marcha().t0)));
    paso(linea, grave);
}

} // namespace launcher
