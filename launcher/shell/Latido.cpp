/*
 * Runs a periodic beat that decides when the loading game has come up. Each beat measures the
 * frame rate, renews the request to keep the screen on and gives the watches their turn. A fuller
 * beat also takes a `Pulso`, an object count with an optional non-black share, and logs it. Until
 * the game counts as started, that pulse feeds the loading progress; once `darPorArrancado` has
 * set `marcha().juegoArrancado`, fuller beats grow rarer and end by asking for a touch summary.
 */
#include "launcher/shell/Latido.h"

#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "launcher/companion/hud/Ping.h"
#include "launcher/companion/ocultos/Ocultos.h"
#include "launcher/companion/opciones/ResumenOpciones.h"
#include "launcher/companion/tactil/Tactil.h"
#include "launcher/shell/Vigilante.h"
#include "launcher/shell/carga/AvanceCarga.h"
#include "launcher/shell/carga/FranjaCarga.h"
#include "launcher/shell/carga/Vistazo.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "launcher/shell/pantalla/RedSeguridad.h"
#include "launcher/shell/vigilancia/CargaCombate.h"
#include "launcher/shell/vigilancia/Iconos.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "launcher/shell/vigilancia/VigiaMemoria.h"
#include "runtime/device/Application.h"

namespace launcher {

namespace {

constexpr Millis PERIODO = 5000;
constexpr Millis PERIODO_LENTO = 30'000;
// After ten minutes without a started game, the beat slows from 5 s to 30 s.
constexpr int SEGUNDOS_HASTA_FRENAR = 600;
constexpr int SEGUNDOS_ENTRE_PARTES = 30;
// From this second on the picture is sampled even when there are still too few objects for a game.
constexpr int SEGUNDOS_HASTA_MUESTREAR = 55;
constexpr double NO_NEGRO_DE_UN_JUEGO = 0.05;
constexpr int CAMBIOS_ESCALA_NORMALES = 3;
constexpr Millis ENTRE_RESUMENES = 600'000;

// Needs both enough objects and a picture that is not almost black: 0.04 fails, 0.05 passes. A
// pulse without a sample counts as 1, so the object count alone decides.
bool pareceUnJuego(const Pulso& pulso) {
    return pulso.objetos >= OBJETOS_DE_UN_JUEGO && pulso.noNegro.value_or(1) >= NO_NEGRO_DE_UN_JUEGO;
}

} // namespace

void Latido::empezar() {
    ponerPeriodo(PERIODO);
}

void Latido::parar() {
    vigia_.cancel();
}

// Cancels the old task before it sets the new one, so two beats never run side by side.
void Latido::ponerPeriodo(Millis periodo) {
    vigia_.cancel();
    vigia_ = every(periodo, [this] { latido(); });
}

// `marcha().inicioJuego` must hold a value by now, as it is dereferenced unchecked;
// `Partida::empezar` sets it before it starts the beat.
void Latido::latido() {
    const rt::StackFrame marco("Lanzador/latido");
    const int segundos = segundosDesde(*marcha().inicioJuego);
    const double fps = medirFps();
    mantenerDespierta();
    darTurnos();
    // Once the game is up, only a beat in the first 5 s of each 30 goes on. At 62 s the remainder
    // is 2 and the pulse is taken; at 67 s it is 7 and the beat ends here.
    if (marcha().juegoArrancado && segundos % SEGUNDOS_ENTRE_PARTES >= PERIODO / 1000)
        return;

    const Pulso pulso = tomarPulso(segundos, fps);
    if (!marcha().juegoArrancado && pareceUnJuego(pulso))
        darPorArrancado(pulso);
    // Tests the flag again because `darPorArrancado` may have set it just above; the loading
    // progress then gets no further pulse.
    if (marcha().juegoArrancado)
        return resumirTactil();

    avanceCarga_->seguir(pulso);
    if (segundos > SEGUNDOS_HASTA_FRENAR)
        ponerPeriodo(PERIODO_LENTO);
}

// Divides the frames since the last call by the time since then: 150 frames in 5000 ms give 30.
// The floor of 1 ms keeps the division from hitting zero. Each call moves both marks, so a second
// caller would shorten the interval of the first.
double Latido::medirFps() {
    const int vistos = monitorCuadros_->cuadrosVistos();
    const int cuadros = vistos - std::exchange(cuadrosAntes_, vistos);
    return cuadros * 1000.0 / std::max<Millis>(1, now() - std::exchange(tiempoAntes_, now()));
}

// Leaves the mode alone in the background, where `SegundoPlano` has set it to normal on purpose.
void Latido::mantenerDespierta() {
    auto& app = service<rt::Application>();
    const rt::IdleMode modo = app.idleMode();
    if (marcha().enSegundoPlano || modo == rt::IdleMode::KeepAwake)
        return;
    callado([&] { app.setIdleMode(rt::IdleMode::KeepAwake); });
    paso(despiertoPuesto_, format("pantalla encendida: se vuelve a pedir (estaba «{}»)", modo));
}

// The layout and memory checks also run while the game loads; the other three wait until it has
// started.
void Latido::darTurnos() {
    redSeguridad_->revisarDesborde();
    if (marcha().juegoArrancado) {
        cargaCombate_->vigilarCargaCombate();
        cacheRecursos_->seguirCache();
        iconos_->repararIconos(false);
    }
    protegido({"vigilante de memoria: "}, [this] { vigiaMemoria_->vigilarMemoria(); });
}

Pulso Latido::tomarPulso(int segundos, double fps) {
    const Millis inicio = now();
    Pulso pulso{segundos, vistazo_->contar()};
    // The picture is sampled only while the start is still undecided; later pulses carry no value
    // and the log shows "?".
    if (!marcha().juegoArrancado &&
        (pulso.objetos >= OBJETOS_DE_UN_JUEGO || segundos >= SEGUNDOS_HASTA_MUESTREAR))
        pulso.noNegro = vistazo_->noNegro();

    QString linea =
        format("latido {} s: {} objetos · {} no negro · {} fps · {} · bloqueo máx. {} ms", segundos,
               pulso.objetos, pulso.noNegro ? format("{}%", rt::toInt(*pulso.noNegro * 100)) : "?",
               rt::toFixed(fps, 0), memoria(), monitorCuadros_->maxBloqueo());
    if (vigilante_->cambiosEscala() > CAMBIOS_ESCALA_NORMALES)
        linea += format(" · cambios de escala {}", vigilante_->cambiosEscala());
    // This is the time that taking the pulse itself has cost, sampling included.
    linea += format(" · medir {} ms", now() - inicio);
    // A negative ping means that there is no figure to show.
    if (ping_->pingActual() >= 0)
        linea += format(" · ping {} ms", ping_->pingActual());
    linea += format(" · calidad {}", opciones().calidad());
    if (resolucion_->rectReducido())
        linea += format(" (resolución {})", medidas(geometria().logico()));
    paso(linea);
    return pulso;
}

// Called at most once per start, since the caller checks the flag that is set here first.
void Latido::darPorArrancado(const Pulso& pulso) {
    marcha().juegoArrancado = true;
    // "ok" would make the next start report a crash when the system ends the app in the background.
    registro().marcarEstado(marcha().enSegundoPlano ? Estado::Fondo : Estado::Ok);
    franjaCarga_->quitarCarga();
    paso(format("JUEGO ARRANCADO a los {} s ({} objetos en pantalla) · {}", pulso.segundos, pulso.objetos,
                monitorCuadros_->textoBloqueo()));
    informePantalla_->pedirPantalla("entrada al juego");
    ocultos_->buscarDeNuevo();
    resolucion_->aplicarResolucion();
}

// Asks for a report only when ten minutes have passed since the last screen report, whatever its
// cause, and the text differs from the last one. The exchange stores the new text in the same step
// as the comparison.
void Latido::resumirTactil() {
    if (now() - informePantalla_->ultimaPantalla() <= ENTRE_RESUMENES)
        return;
    const QString resumen = tactil_->textoTactil() + resumenOpciones_->textoOpciones(true);
    if (std::exchange(tactilEnviado_, resumen) != resumen)
        informePantalla_->pedirPantalla("resumen táctil");
}

} // namespace launcher
