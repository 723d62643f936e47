/*
 * Runs a timed script against the running game and reports what it sees as text lines through
 * `paso` and `pedir`. Once the game and the bar's layer are up, it asks for a tap on the bar and
 * polls until the options panel is there, opening the panel itself if the tap never does. Two sets
 * of delayed steps then start together: one hides and shows game panels and writes in the chat,
 * the other changes the quality and the bar's place. The steps don't call one another, so their
 * order rests on the delays alone.
 */
#include "launcher/companion/pruebas/PruebaApp108.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/hud/Ping.h"
#include "launcher/companion/ocultos/Ocultos.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/companion/opciones/ResumenOpciones.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Tactil.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

const QString TASK_TRACE_BAR = "ui.tasktracebar.TaskTraceBar";
constexpr Millis SONDEO_PANEL = 500;
// With the first look 1500 ms after the request and 59 more at 500 ms each, the tap gets about 31
// s to open the panel.
constexpr int VISTAZOS_AL_PANEL = 60;

// For a class "a.b::Barra", hidden and with alpha 0, this gives "Barra(invisible)α0.0"; a visible
// one has no mark between name and alpha.
QString estadoDe(const rt::DisplayObject& objetivo) {
    return format("{}{}α{}", objetivo.qualifiedClassName().section("::", -1),
                  objetivo.visible() ? "" : "(invisible)", rt::toFixed(objetivo.alpha(), 1));
}

} // namespace

void PruebaApp108::esperarPrueba108() {
    cuando([this] { return marcha().juegoArrancado && capas().capaHud; },
           [this] {
               // Both delays count from the same moment, so Back is pressed three seconds before
               // the bar is measured.
               after(5000, [this] {
                   const QString menu = pulsarAtrasSinMenu();
                   paso(format("PRUEBA108 atras0: {} · {}", tactil_->textoTactil(), menu));
               });
               after(8000, [this] { pruebaApp108(); });
           });
}

void PruebaApp108::pruebaApp108() {
    const QRectF barra = hud_->zona();
    // Aims at the centre of a square as high as the bar, at its left end: a bar at (10, 6) and 40
    // high gives (30, 26).
    const QPointF icono = barra.topLeft() + QPointF(barra.height(), barra.height()) / 2;
    pedir(format("PRUEBA108 hud {} (stage {}) ping {} fps {} texto «{}»", enPixeles(icono), textoZona(barra),
                 ping_->pingActual(), rt::toFixed(monitorCuadros_->fpsActual(), 1), hud_->textoVisible()));
    after(1500, [this] { esperarPanel(1); });
}

void PruebaApp108::esperarPanel(int vistazo) {
    // Tests the layer and not the tap, so the script goes on however the panel came to be open.
    if (capas().capaOpc) {
        paso("PRUEBA108 panel abierto con el toque");
    } else if (vistazo == VISTAZOS_AL_PANEL) {
        paso("PRUEBA108 panel NO se abrió con el toque: se abre a mano");
        panel_->abrirOpciones();
    } else {
        // The return matters: without it, each look would start the steps below again, where they
        // must start once.
        after(SONDEO_PANEL, [this, vistazo] { esperarPanel(vistazo + 1); });
        return;
    }
    conElPanelAbierto();
}

// The delays of both halves count from here.
void PruebaApp108::conElPanelAbierto() {
    paso("PRUEBA108 objetivos " + objetivos());
    after(1500, [this] { paso("PRUEBA108 captura panel"); });
    probarOcultos();
    probarCalidadYSitio();
}

void PruebaApp108::probarOcultos() {
    after(4000, [this] {
        ocultarTodo(true);
        panel_->abrirOpciones();
        paso("PRUEBA108 ocultos: " + estadoOcultos());
    });
    after(6000, [this] {
        panel_->cerrarOpciones();
        paso("PRUEBA108 captura ocultos · " + estadoOcultos());
    });
    // The groups are still marked as hidden here. The state logged a second later tells whether
    // the game's own `show` brings them back.
    after(8000, [this] { pedirAlJuegoSusBarras(); });
    after(9000, [this] { paso("PRUEBA108 tras show del juego: " + estadoOcultos()); });
    after(10'000, [this] {
        abrirBarraDelChat();
        paso(format("PRUEBA108 barra de escribir {} · {}", barraAbierta() ? "abierta" : "NO", infoEditor()));
    });
    // Needs the text bar that the step at 10 s opened.
    after(12'000, [this] {
        escribir("Hola desde la app 1.0.8 (ñ)");
        paso(format("PRUEBA108 captura escribir · caja del juego «{}»", textoDelChat()));
    });
    after(14'500, [this] {
        pulsarIntro();
        paso(format("PRUEBA108 enviado: barra {} · caja «{}»", suerteDeLaBarra(), textoDelChat()));
    });
    after(17'000, [this] {
        ocultarTodo(false);
        paso("PRUEBA108 captura vueltos · " + estadoOcultos());
    });
}

void PruebaApp108::probarCalidadYSitio() {
    // Comes two seconds after the first half has shown the groups again, so the two halves don't
    // overlap.
    after(19'000, [this] {
        ponerCalidad(Calidad::Baja);
        const auto& rectangulo = stage().fullScreenSourceRect();
        paso(format("PRUEBA108 baja: rect {} · {}", rectangulo ? textoZona(*rectangulo) : "ninguno",
                    resumen_->textoOpciones()));
    });
    after(23'000, [this] {
        ponerCalidad(Calidad::Alta);
        // The position is set before the bar is placed, and the corner is read last, so the log
        // shows where the bar ended up.
        opciones().ponerHudPos(QPointF(0.4, 0.5));
        hud_->colocarHud();
        paso(format("PRUEBA108 hud movido a {} · {}", textoPunto(hud_->zona().topLeft()),
                    resumen_->textoOpciones()));
    });
    after(24'500, [this] {
        panel_->abrirOpciones();
        paso("PRUEBA108 captura panel abajo");
    });
    after(27'000, [this] {
        pulsarAtras();
        paso(format("PRUEBA108 fin: panel {} · {}", capas().capaOpc ? "SIGUE" : "cerrado con Atrás",
                    resumen_->textoOpciones()));
        // Clears the position set at 23 s and places the bar once more, so that the test's spot
        // doesn't stay.
        opciones().guardarHudPos(std::nullopt);
        hud_->colocarHud();
    });
}

void PruebaApp108::ocultarTodo(bool ocultarlo) {
    for (const Grupo grupo : GRUPOS)
        ocultos_->cambiarOculto(grupo, ocultarlo);
}

void PruebaApp108::pedirAlJuegoSusBarras() {
    for (const QString& barra : {clases::TOP_TOOLS_BAR, clases::CHAT_BAR, TASK_TRACE_BAR})
        protegido({"PRUEBA108 show: "}, [&] { juego().instancia(barra).call("show"); });
}

void PruebaApp108::ponerCalidad(Calidad calidad) {
    // The option must be set first: `aplicarCalidad` is given only a reason, not the level.
    opciones().calidad.poner(calidad);
    calidadGrafica_->aplicarCalidad("prueba");
}

// Gives the number of objects found for each group, while `estadoOcultos` gives the state of each
// object.
QString PruebaApp108::objetivos() const {
    QStringList grupos;
    for (const Grupo grupo : GRUPOS)
        grupos << format("{} {}", grupo, ocultos_->objetivosOcultar(grupo).size());
    return grupos.join(' ');
}

QString PruebaApp108::estadoOcultos() const {
    QStringList grupos;
    for (const Grupo grupo : GRUPOS) {
        QStringList estados;
        for (const auto& objetivo : ocultos_->objetivosOcultar(grupo))
            estados << estadoDe(*objetivo);
        grupos << format("{}[{}]", grupo, estados.join(','));
    }
    return grupos.join(' ');
}

} // namespace launcher
