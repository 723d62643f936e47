/*
 * Builds the settings layer from a veil and a sheet, places the sheet beside the bar and takes the
 * layer down again. Opening doubles as refreshing: the sheet gets abrirOpciones as its
 * after-change action, so a changed switch or segment replaces the whole layer. The two buttons
 * close the sheet before they hand over to the chat's editor or to the menu.
 */
#include "launcher/companion/opciones/PanelOpciones.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Geometria.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/barra/Chat.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/companion/opciones/FilasOpciones.h"
#include "launcher/companion/opciones/HojaOpciones.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr int ANCHO = 480;
/// The options' rows and that of the two buttons.
constexpr int FILAS = FilasOpciones::FILAS + 1;
/// What stays free between the sheet and the stage's edges.
constexpr int HOLGURA = 8;
constexpr double DISTANCIA_A_LA_BARRA = 6;
constexpr double OPACIDAD_VELO = 0.3;

int filaAlto(const Geometria& geometria) {
    // Seven times mmLogico, held between 42 and 56: 5 gives 35 and so 42, 7 gives 49, 9 gives 63
    // and so 56.
    return rt::roundToInt(std::clamp(7 * geometria.mmLogico(), 42.0, 56.0));
}

} // namespace

void PanelOpciones::abrirOpciones() {
    if (!marcha().jugando)
        return;
    // The old layer goes first, since this also runs while the sheet is open.
    capas().capaOpc.quitar();
    barraTexto_->cerrarEditor(true);
    menuApp_->cerrarMenu();

    const auto capa = make<rt::Sprite>();
    capa->setName("driftdeck_opciones");
    // Presses and releases stop at this layer, so listeners further up do not get them as they
    // bubble. Clicks are left alone.
    for (const char* tipo : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP})
        capa->addEventListener(tipo, {this, [](rt::Event& evento) { evento.stopPropagation(); }});
    capa->addChild(crearVelo());
    capa->addChild(crearHoja());

    capas().capaOpc.mostrar(capa);
    // The new layer covers the stage, so the bar is raised above it again to stay in reach.
    capas().capaHud.ponerArriba();
    hud_->pintarHud();
}

void PanelOpciones::cerrarOpciones() {
    capas().capaOpc.quitar();
    hud_->pintarHud();
}

Ref<rt::Sprite> PanelOpciones::crearVelo() {
    const auto velo = make<rt::Sprite>();
    velo->graphics().beginFill(NEGRO, OPACIDAD_VELO).drawRect(QRectF({}, geometria().logico())).endFill();
    // The sheet is the veil's sibling, so a tap on it does not bubble through here; only a tap
    // beside it closes the panel.
    velo->addEventListener(rt::MouseEvent::CLICK, {this, &PanelOpciones::cerrarOpciones});
    return velo;
}

Ref<rt::Sprite> PanelOpciones::crearHoja() {
    HojaOpciones hoja(controles(), tamanoFila(), {this, &PanelOpciones::abrirOpciones});
    hoja.cabecera("Quenfield",
                  format("  ·  Driftdeck  ·  app {}{}", configuracion().version(),
                         configuracion().varianteGpu() ? " GPU" : ""),
                  {this, &PanelOpciones::cerrarOpciones});
    filas_->llenar(hoja);
    hoja.botones({"Escribir en el chat", {this, &PanelOpciones::escribirEnElChat}},
                 {"Más (zoom, salir…)", {this, &PanelOpciones::pasarAlMenu}});
    hoja.pie(filas_->textoPie());
    // The size is final only after the footer, so the position is worked out last.
    hoja.sprite()->setPosition(sitioJuntoALaBarra(hoja.tamano()));
    return hoja.sprite();
}

// The sheet never scrolls: its rows get as low as they must to fit the stage.
QSizeF PanelOpciones::tamanoFila() const {
    // With a logH of 600, 500 units remain for 12 rows, and the whole division gives 41, even
    // below filaAlto's minimum. FILAS has to match the rows really added, or the sheet outgrows
    // this sum.
    const int paraFilas = geometria().logH - 2 * HOLGURA - HojaOpciones::CABECERA - HojaOpciones::PIE;
    return QSize(ANCHO, std::min(filaAlto(geometria()), paraFilas / FILAS));
}

QPointF PanelOpciones::sitioJuntoALaBarra(QSizeF hoja) const {
    // Without a bar, an empty rectangle in the top left corner stands in, which puts the sheet at
    // y = 8 + 6 = 14 before the fitting.
    const QRectF barra = capas().capaHud ? hud_->zona() : QRectF(HOLGURA, HOLGURA, 0, 0);
    const bool debajo = barra.center().y() < geometria().centro().y();
    const double y =
        debajo ? barra.bottom() + DISTANCIA_A_LA_BARRA : barra.top() - DISTANCIA_A_LA_BARRA - hoja.height();
    return geometria().encajar({{barra.x(), y}, hoja}, {HOLGURA, HOLGURA});
}

void PanelOpciones::escribirEnElChat() {
    cerrarOpciones();
    // The field may exist without being on the stage; the editor opens only when it is there.
    if (const Ref<rt::TextField> campo = chat_->campoChat(); campo && campo->stage())
        barraTexto_->abrirEditor(*campo);
    else
        hud_->avisoHud("El chat no está disponible aquí");
}

void PanelOpciones::pasarAlMenu() {
    cerrarOpciones();
    menuApp_->abrirMenu();
}

} // namespace launcher
