/*
 * Starts the launcher in a fixed order and connects the stage, the app and the journal to the
 * objects that react to them. Errors and the journal come first, then the stage, the configuration
 * and the session, then the home screen, and last the listeners, the options and the delayed work.
 * Later steps read what earlier ones loaded, so moving one can leave it with empty data. After
 * start-up, control comes back through listeners and timers.
 */
#include "launcher/shell/Arranque.h"

#include "launcher/base/Archivos.h"
#include "launcher/base/Capas.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Estilo.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Sesion.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/barra/Aperturas.h"
#include "launcher/companion/menu/Teclas.h"
#include "launcher/companion/pruebas/Autopruebas.h"
#include "launcher/companion/tactil/Minijuegos.h"
#include "launcher/companion/tactil/Tactil.h"
#include "launcher/shell/SegundoPlano.h"
#include "launcher/shell/carga/FranjaCarga.h"
#include "launcher/shell/carga/Ticket.h"
#include "launcher/shell/diagnostico/Dispositivo.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/diagnostico/Errores.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "launcher/shell/diagnostico/VezAnterior.h"
#include "launcher/shell/inicio/Actualizacion.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "launcher/shell/vigilancia/ReinicioApp.h"
#include "runtime/core/Domain.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/device/Application.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/NativeTextField.h"
#include "runtime/input/SoftKeyboardEvent.h"

#include <limits>

namespace launcher {

namespace {

// Leaves the home screen up for a moment before the game is entered without a tap.
constexpr Millis ESPERA_ENTRADA_SOLA = 700;
constexpr Millis ESPERA_INFORME_ANTERIOR = 3000;
constexpr Millis ESPERA_INFORME_CIERRE = 4500;
constexpr Millis ESPERA_TRAS_GIRO = 300;

// The framework reads the stage's size at priority 100: the filter goes before it, and the launcher after.
constexpr rt::ListenerOptions FILTRO_RESIZE{.priority = std::numeric_limits<int>::max()};
// One below the framework's 100, so alRedimensionar() runs once the framework has taken in the new
// size.
constexpr rt::ListenerOptions TRAS_EL_FRAMEWORK{.priority = 99};

// Capture on the stage puts these listeners ahead of those on the objects below it, and among them
// the higher number runs first.
constexpr rt::ListenerOptions TECLAS{.capture = true, .priority = 1000};
// Above TOQUES because tactilDown() may stop a press at once; golpeTopo() has to see it before
// that, although it is registered later.
constexpr rt::ListenerOptions MAZA{.capture = true, .priority = 950};
constexpr rt::ListenerOptions TOQUES{.capture = true, .priority = 900};

} // namespace

// Listening for uncaught errors comes before everything else, so that a failure in any later step
// is already heard. leerSesion() and leerReinicio() must precede mostrarInicio(), which decides
// from both whether to enter the game alone.
void Arranque::arrancarApp() {
    const rt::StackFrame marco("Lanzador/Lanzador");
    errores_->escuchar(domain().uncaughtErrorEvents());
    prepararDiario();
    prepararStage();
    presentarse();
    sesion().leerSesion();
    reinicioApp_->leerReinicio();
    mostrarInicio();
    escucharApp();
    leerOpciones();
    escucharToques();
    ventana_->ponerReloj();
    actualizacion_->comprobarActualizacion();
    programarInformes();
    leerAutoprueba();
}

// Both listeners are attached before prepararRegistro(), so anything it writes to the journal can
// already reach the loading strip and the diagnostics panel.
void Arranque::prepararDiario() {
    registro().alEscribir({franjaCarga_.get(), &FranjaCarga::mostrarPaso});
    registro().alEscribir({this, [this] { panelDiag_->refrescarDiag(false); }});
    vezAnterior_->prepararRegistro();
}

void Arranque::prepararStage() {
    stage().addEventListener(rt::Event::RESIZE, {ventana_.get(), &Ventana::filtroResize}, FILTRO_RESIZE);
    stage().addEventListener(rt::Event::RESIZE, {ventana_.get(), &Ventana::alRedimensionar},
                             TRAS_EL_FRAMEWORK);
    // The listeners above stay outside this block, so they are in place even if measuring fails.
    // An error in medirVentana() skips the colour and the frame rate.
    protegido({"stage: "}, [this] {
        ventana_->medirVentana("inicio");
        stage().setColor(NOCHE);
        stage().setFrameRate(FPS_NORMAL);
    });
}

// The configuration has to be read before the journal line, which takes the version, the variant
// and the server from it.
void Arranque::presentarse() {
    Configuracion& configuracion = reparto().de<Configuracion>();
    configuracion.leerConfiguracion();
    paso(format("inicio de la app {} ({}) · servidor {}{}", configuracion.version(),
                configuracion.nombreVariante(), configuracion.servidor(),
                configuracion.varianteGpu() ? " · VARIANTE DE PRUEBA EN MODO GPU (renderMode gpu)" : ""));
    dispositivo_->infoDispositivo();
}

void Arranque::mostrarInicio() {
    // Both are required: a restart that left a reason, and a session that is open. With a reason
    // but no session, the normal home screen appears and waits for the player.
    const bool entraSola = !reinicioApp_->vueltaReinicio().isEmpty() && sesion().abierta();
    raiz().addChild(capas().capaUi);
    protegido({.prefijo = "pantalla de inicio: ", .conPila = true},
              [&] { pantallaInicio_->pantallaInicio(entraSola ? PantallaInicio::VOLVIENDO : ""); });
    if (entraSola) {
        // The decision is made once, above; the timer does not check the session again before
        // calling jugar().
        after(ESPERA_ENTRADA_SOLA, [this] {
            paso(format("vuelta del reinicio ({}): se entra al juego sola", reinicioApp_->vueltaReinicio()));
            ticket_->jugar();
        });
    }
}

void Arranque::escucharApp() {
    stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, {teclas_.get(), &Teclas::teclaAtras}, TECLAS);
    stage().addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                             {this, &Arranque::alAbrirTeclado});
    stage().addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                             {this, &Arranque::alCerrarTeclado});
    raiz().addEventListener(rt::Event::ENTER_FRAME, {monitorCuadros_.get(), &MonitorCuadros::alCuadro});

    auto& app = service<rt::Application>();
    app.addEventListener(rt::Event::ACTIVATE, {segundoPlano_.get(), &SegundoPlano::alActivar});
    // The test option is looked up at each deactivation, because this listener is registered
    // before leerAutoprueba() fills in `opcionesPrueba`.
    app.addEventListener(rt::Event::DEACTIVATE, {this, [this] {
                                                     if (!marcha().conPrueba("sinfondo"))
                                                         segundoPlano_->alDesactivar();
                                                 }});
    app.addEventListener(rt::Event::EXITING, {&registro(), &Registro::volcarRegistro});

    // The new size is measured after a delay of 300 ms rather than in the event itself, which
    // gives the rotation time to settle.
    stage().addEventListener(rt::Stage::ORIENTATION_CHANGE,
                             {this, [this] { ventana_->medirLuego("orientación", ESPERA_TRAS_GIRO); }});
}

void Arranque::leerOpciones() {
    // Read before probarCampoNativo(), which may force it to true; the other way round, the stored
    // value could replace the forced one.
    opciones().modoCaja.leer();
    probarCampoNativo();
    opciones().leerOpciones();
    if (opciones().margenBorde() == Margen::Libre)
        ventana_->reencuadrar("zona de la cámara libre (guardada)");
    // Written last, so the line shows the options after the probe and the reading.
    paso(opciones().textoInicial());
}

void Arranque::probarCampoNativo() {
    try {
        // The object is thrown away at once; what counts is whether building it fails. On a
        // runtime error the text box mode is switched on and start-up goes on.
        make<rt::NativeTextField>();
    } catch (const rt::Error& error) {
        opciones().modoCaja.poner(true);
        pasoError(format("teclado: el campo de texto nativo no está disponible ({}): la barra usa la caja de "
                         "texto del runtime",
                         error.message()));
    }
}

// All of these are capture listeners on the stage, so they can stop an event before the game's own
// objects receive it.
void Arranque::escucharToques() {
    using rt::MouseEvent;
    stage().addEventListener(MouseEvent::MOUSE_DOWN, {tactil_.get(), &Tactil::tactilDown}, TOQUES);
    stage().addEventListener(MouseEvent::MOUSE_MOVE, {tactil_.get(), &Tactil::tactilMove}, TOQUES);
    stage().addEventListener(MouseEvent::MOUSE_UP, {tactil_.get(), &Tactil::tactilUp}, TOQUES);
    stage().addEventListener(MouseEvent::CLICK, {tactil_.get(), &Tactil::tactilClic}, TOQUES);
    stage().addEventListener(MouseEvent::DOUBLE_CLICK, {tactil_.get(), &Tactil::tactilDoble}, TOQUES);
    stage().addEventListener(MouseEvent::MOUSE_DOWN, {minijuegos_.get(), &Minijuegos::golpeTopo}, MAZA);
    stage().addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                             {aperturas_.get(), &Aperturas::tecladoInterno}, TOQUES);
    stage().addEventListener(rt::FocusEvent::FOCUS_IN, {aperturas_.get(), &Aperturas::focoJuego}, TOQUES);
}

// The journals of runs before the last that are still owed go first, at the time of the last run's loading
// report.
void Arranque::programarInformes() {
    // Either an unsent report of the last run or older journals still owed is enough to start this
    // timer. The closing report below has its own condition and may go out alone.
    if (!vezAnterior_->diagAnterior().isEmpty() || vezAnterior_->debeAntiguos())
        after(ESPERA_INFORME_ANTERIOR, [this] { vezAnterior_->enviarAnterior(); });
    if (!vezAnterior_->cierreAnterior().isEmpty())
        after(ESPERA_INFORME_CIERRE, [this] { envioDiag_->enviarCierre(); });
}

void Arranque::leerAutoprueba() {
    const QString archivo = archivos_->leerArchivo("prueba_auto.txt");
    if (archivo.isEmpty())
        return;
    const QStringList lineas = lineasDe(archivo);
    // The options are on the third line. value() gives an empty string when there are fewer lines,
    // so a file of two lines runs without options. They are set before empezar() so that the tests
    // find them in place.
    marcha().opcionesPrueba = lineas.value(2);
    autopruebas_->empezar(lineas);
}

void Arranque::alAbrirTeclado() {
    marcha().tecladoAbierto = true;
    paso("teclado abierto");
}

void Arranque::alCerrarTeclado() {
    paso("teclado cerrado");
    ventana_->tecladoCerrado();
}

} // namespace launcher
