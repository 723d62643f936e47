/*
 * Restarts the whole app through a native extension, and leaves a marker file so that the next
 * start knows where it comes from. leerReinicio reads that marker back and, if it is recent, keeps
 * its reason in vueltaReinicio_. reiniciarApp saves what is open, writes the marker and calls the
 * extension; if that call returns, the preparation is undone and the caller gets false.
 * cerrarParaVolver leaves the same marker but simply exits.
 */
#include "launcher/shell/vigilancia/ReinicioApp.h"

#include "launcher/base/Archivos.h"
#include "launcher/base/Registro.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/shell/Avisos.h"
#include "launcher/shell/vigilancia/VigiaMemoria.h"
#include "reinicio/Reinicio.h"
#include "runtime/device/Application.h"
#include "runtime/device/Device.h"

#include <cmath>

namespace launcher {

namespace {

/// Three lines: the time in epoch milliseconds, the reason, and how the run stood.
constexpr const char* MARCA = "reinicio.txt";
constexpr double SEGUNDOS_DE_VIGENCIA = 600;
constexpr Millis ESPERA_SALIDA_DE_PRUEBA = 300;
constexpr Millis MINUTO = 60'000;

} // namespace

void ReinicioApp::leerReinicio() {
    const QString marca = archivos_->leerPrivado(MARCA);
    if (marca.isEmpty())
        return;
    // Deleted before it is read any further, so one marker serves a single start.
    archivos_->borrarPrivado(MARCA);

    const QStringList lineas = marca.split('\n');
    const double hora = rt::toNumber(lineas.first());
    const QString motivo = lineas.value(1).isEmpty() ? "?" : lineas[1];
    const QString detalle = lineas.value(2);
    // An unreadable time becomes 0, which reinicioReciente takes as no restart at all and which
    // gives an age far beyond the limit here.
    ultimoReinicio_ = std::isnan(hora) ? 0 : hora;

    const double edad = edadDe(ultimoReinicio_);
    // A clock that was set back gives a negative age, which does not count either: 599 s is
    // recent, 600 s and -1 s are not.
    const bool vigente = edad >= 0 && edad < SEGUNDOS_DE_VIGENCIA;
    if (vigente)
        vueltaReinicio_ = motivo;
    paso(format("la app viene de un reinicio hace {} s ({}){}{}", rt::toFixed(edad, 0), motivo,
                detalle.isEmpty() ? "" : " · antes: " + detalle,
                vigente ? "" : " · demasiado antiguo: no se entra sola"));
}

double ReinicioApp::edadDe(double hora) const {
    return (static_cast<double>(wallTime().toMSecsSinceEpoch()) - hora) / 1000;
}

std::optional<int> ReinicioApp::reinicioReciente() const {
    // The age is worked out on each call, so a restart stops being recent while the app is
    // running.
    const double edad = edadDe(ultimoReinicio_);
    if (ultimoReinicio_ <= 0 || edad < 0 || edad >= SEGUNDOS_DE_VIGENCIA)
        return std::nullopt;
    return static_cast<int>(edad);
}

bool ReinicioApp::puedeReiniciar() {
    // With the test switch on, the extension is not even looked up.
    return marcha().conPrueba(PRUEBA_SIN_EXTENSION) || extension();
}

rt::NativeExtension* ReinicioApp::extension() {
    // The flag is set before trying, so the lookup happens once, and a failure is remembered as
    // null.
    if (std::exchange(extReinicioMirada_, true))
        return extReinicio_;
    try {
        rt::NativeExtension* abierta = deviceOf(*this).extension(reinicio::Reinicio::ID);
        // An extension that opens but does not answer true is treated as absent.
        if (abierta && abierta->call("disponible") == Value(true))
            extReinicio_ = abierta;
        paso(extReinicio_
                 ? "extensión de reinicio: disponible («Recargar» y el vigilante de memoria reinician "
                   "la app entera)"
                 : "extensión de reinicio: no disponible (la recarga se hace dentro de la app)");
    } catch (...) {
        paso(format("extensión de reinicio: no hay ({})", rt::Error::current().message()));
    }
    return extReinicio_;
}

bool ReinicioApp::reiniciarApp(const QString& motivo) {
    // A second request during a restart answers true without preparing anything again.
    if (reiniciando_)
        return true;
    if (!puedeReiniciar())
        return false;

    // Has to come before the call: a restart that works does not come back to save anything.
    prepararReinicio(motivo);
    if (marcha().conPrueba(PRUEBA_SIN_EXTENSION)) {
        after(ESPERA_SALIDA_DE_PRUEBA, [this] { service<rt::Application>().exit(); });
        return true;
    }
    deshacerReinicio(llamarExtension());
    return false;
}

void ReinicioApp::prepararReinicio(const QString& motivo) {
    reiniciando_ = true;
    const Millis minutos = now() / MINUTO;
    paso(format("REINICIO DE LA APP ENTERA ({}) · {} · máx. privada {} MB · {} min abierta", motivo,
                memoria(), rt::roundToInt(vigiaMemoria_->memMaxMb()), minutos));
    callado([this] { barraTexto_->cerrarEditor(true); });
    callado([this] { cacheRecursos_->guardarIndice(); });
    dejarMarca(motivo, format("privada {} MB, {} min", rt::roundToInt(vigiaMemoria_->privadaMb()), minutos));
    avisos_->quitarCaida();
}

void ReinicioApp::cerrarParaVolver(const QString& motivo) {
    dejarMarca(motivo, format("privada {} MB", rt::roundToInt(vigiaMemoria_->privadaMb())));
    service<rt::Application>().exit();
}

void ReinicioApp::dejarMarca(const QString& motivo, const QString& detalle) {
    // leerReinicio takes these lines by position, so a line break in motivo would push part of it
    // into the detail.
    archivos_->escribirLinea(MARCA, format("{}\n{}\n{}", wallTime().toMSecsSinceEpoch(), motivo, detalle),
                             Escritura::Nuevo);
    registro().marcarEstado(Estado::Reinicio);
    // Flushed last, so that what was journaled up to here is written before the app goes.
    registro().volcarRegistro();
}

/// Whatever comes back says why there was no restart.
QString ReinicioApp::llamarExtension() {
    try {
        const Value respuesta = extReinicio_->call("reiniciar");
        return respuesta.isNull() ? "null" : respuesta.toString();
    } catch (...) {
        return "error " + rt::Error::current().message();
    }
}

void ReinicioApp::deshacerReinicio(const QString& fallo) {
    reiniciando_ = false;
    // Left in place, the marker would make the next ordinary start look like the return from a
    // restart.
    archivos_->borrarPrivado(MARCA);
    // dejarMarca has set the state to Reinicio, so it is put back to the one that fits now:
    // starting, in the background or running.
    if (!marcha().juegoArrancado)
        registro().marcarEstado(Estado::Inicio);
    else
        registro().marcarEstado(marcha().enSegundoPlano ? Estado::Fondo : Estado::Ok);
    pasoError(format("reinicio de la app: NO se pudo ({}): se sigue sin reiniciar", fallo));
}

} // namespace launcher
