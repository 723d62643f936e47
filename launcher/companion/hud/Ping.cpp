/*
 * Picks the way to measure at each tick and keeps the results. ticPing tries Eco first and turns
 * to PingWeb when Eco has given up or cannot send; both report back through apuntarMuestra or
 * apuntarPerdido. The bar shows the median of the last five samples at most, while textoPing gives
 * the mean of all since vaciarMuestras.
 */
#include "launcher/companion/hud/Ping.h"

#include "launcher/base/Opciones.h"
#include "launcher/companion/hud/Eco.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/hud/PingWeb.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr Millis PERIODO = 3000;
constexpr Millis ESPERA_PRIMERO = 1500;
constexpr int MAX_MUESTRAS = 5;
constexpr int FALLOS_SIN_RED = 2;

/// Of two middle values, the upper.
int mediana(QList<int> valores) {
    std::ranges::sort(valores);
    // The list must not be empty. 40, 45, 50 and 300 give 50, so one slow answer hardly shows.
    return valores[valores.size() / 2];
}

} // namespace

void Ping::empezar() {
    pingReloj_ = every(PERIODO, [this] { ticPing(); });
    primerPing_ = after(ESPERA_PRIMERO, [this] { pingWeb_->hacerPing(); });
}

void Ping::parar() {
    pingReloj_.cancel();
    primerPing_.cancel();
}

void Ping::ticPing() {
    if (!opciones().hudVisible() || marcha().enSegundoPlano || pingWeb_->pingEnCurso())
        return;
    if (eco_->abandonado() || !eco_->hacerEco())
        pingWeb_->hacerPingSiToca();
}

int Ping::muestraDe(Millis idaYVuelta, double parteDeCuadro) const {
    // At 25 frames per second a quarter of a frame is 10 ms, so 60 counts as 50. The lower limits
    // avoid a division by zero and keep a sample from looking like SIN_MEDIDA.
    const int espera = rt::roundToInt(1000 * parteDeCuadro / std::max(1.0, stage().frameRate()));
    return std::max(1, static_cast<int>(idaYVuelta) - espera);
}

void Ping::apuntarMuestra(int muestra) {
    pingMs_ << muestra;
    if (pingMs_.size() > MAX_MUESTRAS)
        pingMs_.removeFirst();
    pingActual_ = mediana(pingMs_);
    pingSuma_ += muestra;
    ++pingN_;
    pingFallos_ = 0;
    hud_->pintarHud();
}

void Ping::apuntarPerdido() {
    // One loss leaves the last value on show; a second without a sample in between replaces it.
    if (++pingFallos_ >= FALLOS_SIN_RED)
        pingActual_ = SIN_RED;
    hud_->pintarHud();
}

void Ping::vaciarMuestras() {
    pingMs_.clear();
    pingSuma_ = 0;
    pingN_ = 0;
    hud_->pintarHud();
}

QString Ping::textoPing() const {
    const char* via = eco_->confirmado() ? "socket" : pingWeb_->pingSinRuta() ? "sin ruta" : "https";
    return format("{} ({})", pingN_ > 0 ? rt::toFixed(pingSuma_ / pingN_, 0) : "-", via);
}

void Ping::olvidarPartida() {
    pingActual_ = SIN_MEDIDA;
    pingFallos_ = 0;
}

} // namespace launcher
