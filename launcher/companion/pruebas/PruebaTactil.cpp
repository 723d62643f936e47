/*
 * Drives a long touch test in which the bench does the touching: lines sent with `pedir` carry the
 * coordinates to tap or drag, and later steps log what came of it. It closes the entry window,
 * fills the chat with lines, and polls until a tap has opened the text bar. From that moment a
 * fixed timetable writes and sends a message, drags the history, opens a window, taps beside its
 * close button, and checks what Back does. Guards around the calls into the game let the timetable
 * go on when one fails.
 */
#include "launcher/companion/pruebas/PruebaTactil.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/tactil/Desplazable.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Tactil.h"
#include "launcher/companion/tactil/VentanasJuego.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/NativeTextField.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace launcher {

namespace {

// Gives the history enough lines for a drag to have something to move.
constexpr int LINEAS_DE_RELLENO = 14;
constexpr int CANAL_DE_RELLENO = 8;
constexpr int CLICS_PARA_AGRANDAR = 3;
/// The tap on the chat is asked for again at every so many looks for the bar, up to a limit.
constexpr int PASADAS_POR_PETICION = 5;
// Requests go out at looks 1, 6, 11 and so on up to 196, which makes 40; after that the script
// still waits for the bar but asks no more.
constexpr int ULTIMA_PETICION = 196;
constexpr int NIVELES_HASTA_EL_ICONO = 6;
// Where to tap when the search finds no icon.
constexpr QPointF SITIO_DEL_ICONO(656, 37);

// Searches depth first and returns the first visible button, or null. `niveles` counts the levels
// still allowed: at 1, only direct children are looked at.
Ref<rt::DisplayObject> buscarIcono(const rt::DisplayObject& contenedor, int niveles) {
    for (const auto& hijo : contenedor.childSpan()) {
        // A hidden container is skipped with all it holds, since nothing in it could be tapped.
        if (!hijo->visible())
            continue;
        if (hijo->qualifiedClassName() == "dravik.view.component::MovieButton")
            return hijo;
        if (const auto icono = niveles > 1 ? buscarIcono(*hijo, niveles - 1) : nullptr)
            return icono;
    }
    return nullptr;
}

} // namespace

void PruebaTactil::esperarParaPrueba() {
    // The chat field may come later than the game itself, and the test needs both.
    cuando([this] { return marcha().juegoArrancado && campoChat(); },
           [this] {
               after(6000, [this] { cerrarEntrada(); });
               after(9000, [this] { pruebaTactil(); });
           });
}

void PruebaTactil::pruebaTactil() {
    // Guarded on its own: if the filling fails, the tap is still asked for.
    protegido({"prueba táctil: relleno: "}, [this] { rellenarChat(); });
    pedirToqueEnElChat();
    after(SONDEO_BARRA, [this] { esperarBarra(1); });
}

void PruebaTactil::esperarBarra(int pasada) {
    if (barraAbierta())
        return conLaBarraAbierta();
    // Done at every look, because the veil may turn up while the script waits and would take the
    // tap.
    quitarVelo();
    // The field is looked up and measured anew for each request, as it may have moved or gone
    // since the last one.
    if (const rt::TextField* campo = campoChat();
        campo && pasada % PASADAS_POR_PETICION == 1 && pasada <= ULTIMA_PETICION)
        pedir("PRUEBA chatxy " + enPixeles(zonaDe(*campo).topLeft() + QPointF(60, 10)));
    after(SONDEO_BARRA, [this, pasada] { esperarBarra(pasada + 1); });
}

void PruebaTactil::conLaBarraAbierta() {
    paso("PRUEBA barra abierta");
    // All the delays below count from the moment the bar was seen open. Moving one means checking
    // its neighbours, because each step needs the state that the earlier ones leave.
    after(2000, [this] { escribirSaludo(); });
    after(5000, [this] {
        pulsarIntro();
        paso("PRUEBA enviado");
    });
    after(9000, [this] {
        pulsarAtrasSinMenu();
        paso(format("PRUEBA atras1: barra {}", suerteDeLaBarra()));
    });
    after(9300, [this] { protegido({"PRUEBA error agrandando el chat: "}, [this] { agrandarChat(); }); });
    // Comes 0.7 s after the chat is enlarged, so the list is measured at its new size.
    after(10'000, [this] { protegido({"prueba táctil: historial: "}, [this] { pedirArrastre(); }); });
    // Leaves the bench 4.5 s for the drag. The position is to be compared with the one in the
    // request.
    after(14'500, [this] { paso("PRUEBA historial tras arrastre: posicion " + posicionHistorial()); });
    after(15'500, [this] { pedirVentana(); });
    after(18'500, [this] { pedirToqueJuntoAlAspa(); });
    after(22'500, [this] { cerrarVentanaQueQuede(); });
    // By now no window should be left, so this Back is expected to open the menu, and the one at
    // 29 s to close it.
    after(25'500, [this] {
        paso(format("PRUEBA ventana tras Atrás: {}; Atrás otra vez → menú", nombreVentana()));
        pulsarAtras();
    });
    after(26'500, [this] { paso(capas().menu ? "PRUEBA menu abierto" : "PRUEBA menu NO"); });
    after(29'000, [this] {
        pulsarAtras();
        paso(format("PRUEBA fin: menú {} · {}", capas().menu ? "SIGUE" : "cerrado", tactil_->textoTactil()));
    });
}

void PruebaTactil::cerrarEntrada() {
    const QString antes = tactil_->textoTactil();
    const QString menu = pulsarAtrasSinMenu();
    paso(format("PRUEBA atras0 (cerrar la ventana de entrada): {} → {} · {}", antes, tactil_->textoTactil(),
                menu));
}

void PruebaTactil::rellenarChat() {
    const Value modelo = juego().instancia(clases::CHAT_MANAGER).get("model");
    for (int linea = 1; linea <= LINEAS_DE_RELLENO; ++linea) {
        const Value mensaje = juego().crear("chat.datas.ChatData");
        mensaje.set("channel", CANAL_DE_RELLENO);
        mensaje.set("senderName", "Prueba");
        mensaje.set("msg", format("línea de relleno {} para probar el arrastre", linea));
        modelo.call("addChat", {mensaje});
    }
}

void PruebaTactil::pedirToqueEnElChat() {
    rt::TextField* campo = campoChat();
    if (!campo)
        return;
    const QRectF caja = zonaDe(*campo);
    // Aims at the centre of the box's top left part, at most 300 by 22. A box of 500 by 40 at
    // (100, 600) gives (250, 611), and a smaller box its own centre.
    const QPointF punto = QRectF(caja.topLeft(), caja.size().boundedTo({300, 22})).center();
    pedir(format("PRUEBA chat {} (stage {}, caja {})", enPixeles(punto), textoPunto(punto),
                 medidas(caja.size().toSize())));
    paso("prueba táctil: cadena del chat: " + textoCadena(*campo));
}

void PruebaTactil::quitarVelo() {
    // Looks at one point near the bottom edge, where several objects may lie on top of each other;
    // `quitarSiEsVelo` tells whether the object was a veil.
    for (const auto& objeto : stage().getObjectsUnderPoint(QPointF(163, geometria().logH - 18))) {
        if (quitarSiEsVelo(*objeto))
            paso("prueba táctil: velo del tutorial quitado");
    }
}

void PruebaTactil::escribirSaludo() {
    escribir("Hola desde el móvil 1.0.5 (ñ, á)");
    const rt::NativeTextField* editor = barraTexto().editor();
    // Without a native editor the line is still logged, with a dash for its area.
    const QString nativo =
        editor ? format("viewPort {} · letra {}", textoZona(editor->viewPort()), editor->fontSize())
               : "viewPort -";
    paso(format("PRUEBA escrito: caja del juego «{}» · {} · escala {} · {}", textoDelChat(), nativo,
                rt::toFixed(geometria().escala, 3), infoEditor()));
}

void PruebaTactil::agrandarChat() {
    const Value boton = juego().instancia(clases::CHAT_BAR).get("upBtn");
    for (int clic = 0; clic < CLICS_PARA_AGRANDAR; ++clic)
        comoObjeto(boton)->dispatch<rt::MouseEvent>(rt::MouseEvent::CLICK);
}

void PruebaTactil::pedirArrastre() {
    const rt::TextField* campo = campoChat();
    if (!campo)
        return;
    const QRectF lista = zonaDe(*comoObjeto(historial()));
    // Starts 62 above the field, in the history, and moves down by 85 at most, stopping 4 short of
    // the bottom. With the field's top at 600 and a height of 620, it goes from 538 to 616 and not
    // 623.
    const QPointF desde = zonaDe(*campo).topLeft() + QPointF(60, -62);
    const double hasta = std::min<double>(geometria().logH - 4, desde.y() + 85);
    pedir(format("PRUEBA arrastra {} {} posicion {} (historial {}-{})", enPixeles(desde), enPixeles(hasta),
                 posicionHistorial(), rt::roundToInt(lista.top()), rt::roundToInt(lista.bottom())));
}

void PruebaTactil::pedirVentana() {
    Ref<rt::DisplayObject> icono;
    // If the search fails, `icono` stays null and the fixed place is used, so the request always
    // goes out.
    protegido({"PRUEBA error buscando ventana: "}, [&] {
        icono = buscarIcono(*comoObjeto(juego().instancia(clases::TOP_TOOLS_BAR)), NIVELES_HASTA_EL_ICONO);
    });
    pedir(format("PRUEBA abre ventana {} ({})", enPixeles(icono ? zonaDe(*icono).center() : SITIO_DEL_ICONO),
                 icono ? icono->qualifiedClassName() : "sin icono"));
}

void PruebaTactil::pedirToqueJuntoAlAspa() {
    rt::DisplayObject* ventana = ventanasJuego_->ventanaArriba();
    if (!ventana)
        return paso("PRUEBA ventana: ninguna abierta");
    const QString clase = ventana->qualifiedClassName();
    protegido({format("PRUEBA error closeButton de {}: ", clase)}, [&] {
        const QRectF aspa = zonaDe(*comoObjeto(ventana->get("closeButton")));
        const double radio = tactil_->radioAsistido();
        // Half the assisted radius to the left of the cross: with its edge at 700 and a radius of
        // 24, the tap lands at 688, outside the button but within reach of the assistance.
        const QPointF toque(aspa.left() - radio / 2, aspa.center().y());
        pedir(format("PRUEBA ventana {} X {} toque {} (stage {}, radio {})", clase, textoZona(aspa),
                     enPixeles(toque), textoPunto(toque), rt::toFixed(radio, 1)));
    });
}

void PruebaTactil::cerrarVentanaQueQuede() {
    paso("PRUEBA tras toque asistido: ventana arriba " + nombreVentana());
    // Back is pressed only if a window remains; with none open it would bring up the menu and
    // upset the steps that follow.
    if (ventanasJuego_->ventanaArriba())
        pulsarAtras();
}

Value PruebaTactil::historial() const {
    return juego().instancia(clases::CHAT_BAR).get("chatOutPutView");
}

// Gives the scroll position and its full range, or "?" when the view can't be read.
QString PruebaTactil::posicionHistorial() const {
    return leerO("?", [this] {
        const Value vista = historial().get("viewPort");
        return format("{} de {}", vista.get("viewPosition").get("y"), recorrido(vista));
    });
}

QString PruebaTactil::nombreVentana() const {
    const rt::DisplayObject* ventana = ventanasJuego_->ventanaArriba();
    return ventana ? ventana->qualifiedClassName() : "ninguna";
}

} // namespace launcher
