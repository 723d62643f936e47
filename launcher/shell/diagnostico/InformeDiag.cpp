/*
 * Builds the diagnostic texts out of the state that other functions keep, and holds none of its
 * own. The report on this run starts with a block of summary lines, goes on with the journal and
 * ends with what is kept of the previous run; `componerInforme` joins and shortens them. The texts
 * on an earlier run put a notice and the sending version before its journal, and `recortarTras`
 * shortens them from the middle so that the journal's end survives.
 */
#include "launcher/shell/diagnostico/InformeDiag.h"

#include "launcher/base/Configuracion.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/calidad/MusicaAuto.h"
#include "launcher/shell/Vigilante.h"
#include "launcher/shell/carga/AvanceCarga.h"
#include "launcher/shell/carga/BajadaLoading.h"
#include "launcher/shell/carga/CargaJuego.h"
#include "launcher/shell/diagnostico/RecorteDiag.h"
#include "launcher/shell/diagnostico/VezAnterior.h"
#include "launcher/shell/pantalla/RedSeguridad.h"
#include "launcher/shell/pantalla/TamanoJuego.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

/// The characters of each text's introduction that outlast its cutting.
constexpr int INICIO_DE_ANTERIOR = 60;
// The notice of `textoCierre` fits in these whole, so a cut takes characters only from what
// follows it.
constexpr int INICIO_DE_CIERRE = 200;

} // namespace

// The panel asks for this again after every journal line. Nothing called from here may therefore
// write to the journal, or each refresh would set off another.
QString InformeDiag::textoDiagnostico() const {
    const QString& primerError = registro().primerError();
    const QStringList cabecera{
        lineaApp(),
        lineaEstado(),
        "Memoria ahora: " + memoria(),
        lineaStage(),
        lineaRecorte(),
        "Hilo principal: " + monitorCuadros_->textoBloqueo(),
        lineaRendimiento(),
        "Primer error: " + (primerError.isEmpty() ? "ninguno" : primerError),
        "Avance: " + avance(),
    };
    // The header is handed over apart from the journal because it is never cut. Only the two
    // journals give up lines when the report is too large.
    return componerInforme(cabecera, registro().diagLineas(), vezAnterior_->diagAnterior());
}

QString InformeDiag::textoAnterior(const QString& diario) const {
    const QString aviso = "Registro de la vez ANTERIOR que se abrió la app (el juego no llegó a arrancar).";
    return recortarTras(conRemite(aviso, diario), INICIO_DE_ANTERIOR);
}

// The notice promises that the last thing journalled is at the end, which holds because the cut
// falls after the introduction and never at the tail.
QString InformeDiag::textoCierre(const QString& diario) const {
    const QString aviso =
        "La vez ANTERIOR la app se cerró de golpe con el juego en marcha y en primer plano (estado «ok»: no "
        "pasó a segundo plano ni se salió con «Salir»). Lo último que apuntó está al final.";
    return recortarTras(conRemite(aviso, diario), INICIO_DE_CIERRE);
}

// The version is that of the app now running. The journal may come from a run before an update, so
// the two need not agree.
QString InformeDiag::conRemite(const QString& aviso, const QString& diario) const {
    return format("{} Enviado desde la app {}.\n{}", aviso, configuracion().version(), diario);
}

QString InformeDiag::lineaApp() const {
    const Configuracion& app = configuracion();
    return format("Quenfield app {} ({}) · {} · {}", app.version(), app.nombreVariante(),
                  app.varianteGpu() ? "VARIANTE GPU (renderMode gpu, prueba)"
                                    : "renderMode " + app.renderModo(),
                  wallTime().toString("yyyy-MM-dd HH:mm:ss"));
}

QString InformeDiag::lineaEstado() const {
    return format("Estado: {} · errores {} · cuadros {} · cambios de escala {} · ventana: mediciones {}, "
                  "cambios {}, recolocado {}, red de seguridad {}",
                  estado(), registro().errores(), monitorCuadros_->cuadrosVistos(),
                  vigilante_->cambiosEscala(), ventana_->mediciones(), ventana_->cambiosVentana(),
                  tamanoJuego_->remaquetados(), redSeguridad_->desbordes());
}

// Puts the sizes side by side so that a mismatch shows: the stage as it is now, the full screen,
// the window, and the logical size the game is given with its scale. The game's own size is added
// only when it has one.
QString InformeDiag::lineaStage() const {
    const Geometria& geo = geometria();
    const auto delJuego = juego().tamanoSR();
    return format("Stage ahora: {} · {} {} · fullScreen {} · ventana {} · el juego ve {} (escala {}){}",
                  medidas(stage().stageSize()), stage().scaleMode(), stage().align(),
                  medidas(geo.pantallaCompleta()), medidas(geo.real()), medidas(geo.logico()),
                  rt::toFixed(geo.escala, 3), delJuego ? " · StageReferance " + medidas(*delJuego) : "");
}

// The margins left free for the camera are given, in logical pixels, only when the option keeps
// that zone clear. In the other case the game draws there and they would say nothing.
QString InformeDiag::lineaRecorte() const {
    const Geometria& geo = geometria();
    return format("Recorte (cámara): displayCutoutMode {} · franja de Android {} · zona de la cámara {}",
                  configuracion().recorteModo(), geo.insetTxt,
                  opciones().margenBorde() == Margen::Libre
                      ? format("LIBRE ({}/{} px lógicos)", geo.marL, geo.marR)
                      : "usada por el juego");
}

// The reason for an automatic quality follows its origin only if there is one. The first minute's
// average is a dash while it has no value, which keeps it apart from a measured 0.0.
QString InformeDiag::lineaRendimiento() const {
    const QString& motivo = calidadGrafica_->calAutoMotivo();
    const auto fpsMinuto = calidadGrafica_->fpsMinuto();
    return format("Rendimiento (1.0.15): calidad {} ({}{}) · efectos de combate {} · FPS medios del primer "
                  "minuto {} · ahora {} · música {} · LoadingAir {}",
                  opciones().calidad(), opciones().calidadOrigen(), motivo.isEmpty() ? "" : ": " + motivo,
                  opciones().efectos(), fpsMinuto ? rt::toFixed(*fpsMinuto, 1) : "-",
                  rt::toFixed(monitorCuadros_->fpsActual(), 1), musicaAuto_->musicaTxt(),
                  bajadaLoading_->loadingTxt());
}

// The order of the tests matters: a run that is not playing is on the start screen whatever the
// other marks say, and only a game that has not started counts as loading.
QString InformeDiag::estado() const {
    if (!marcha().jugando)
        return "pantalla de inicio";
    if (marcha().juegoArrancado)
        return "jugando (arrancó)";
    // Without a start time the current time stands in, so the line tells of 0 seconds instead of
    // failing.
    return format("cargando el juego desde hace {} s{}", segundosDesde(marcha().inicioJuego.value_or(now())),
                  cargaJuego_->desdeApk() ? " (copia del APK)" : "");
}

// Tells a load that has stalled from one that never moved: the first gives the seconds since its
// last advance, the second says that there was none.
QString InformeDiag::avance() const {
    if (!marcha().jugando)
        return "-";
    if (!marcha().cargando())
        return "arrancó";
    const auto ultimo = avanceCarga_->ultimoAvance();
    return ultimo ? format("la carga avanzó por última vez hace {} s", segundosDesde(*ultimo))
                  : "la carga aún no ha avanzado";
}

} // namespace launcher
