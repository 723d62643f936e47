/*
 * Draws the diagnostic panel and keeps its text up to date while it is open. Opening builds the
 * layer anew, and closing drops it together with the two text fields. Those fields double as the
 * mark of being open: when they are null, refreshing, notices and scrolling do nothing, so callers
 * need not ask first. The buttons hand their work to the sending and delivery functions, which can
 * answer through the notice line.
 */
#include "launcher/shell/diagnostico/PanelDiag.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/shell/diagnostico/EntregaDiag.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/diagnostico/InformeDiag.h"
#include "launcher/shell/diagnostico/RecorteDiag.h"
#include "launcher/shell/diagnostico/Sondas.h"

namespace launcher {

namespace {

constexpr double MARGEN = 20;
constexpr double ANCHO = W - 2 * MARGEN;
constexpr QRectF TITULO(MARGEN, 12, ANCHO, 38);
constexpr QRectF PISTA(MARGEN, 52, ANCHO, 28);
constexpr QRectF CAJA(MARGEN, 84, ANCHO, 404);
constexpr QRectF BOTONES(MARGEN, 498, ANCHO, 50);
constexpr QRectF ESTADO(MARGEN, 554, ANCHO, 44);
constexpr double ENTRE_BOTONES = 8;
/// Two lines across the panel; the service's error text and the failure of a send may be longer.
constexpr qsizetype MAX_AVISO = 300;

constexpr Tinta TELON{0x05070B, 0.96};
constexpr QRgb TEXTO_DE_CAJA = 0xD8DEE8;
constexpr QRgb VERDE = 0x9BE39B;

constexpr int LINEAS_POR_PASO = 12;

} // namespace

void PanelDiag::abrirDiag() {
    menuApp_->cerrarMenu();
    cerrarDiag();
    // Comes while there is no text box, so lines journalled at once by the probes refresh nothing
    // yet. The first refresh below picks them up.
    sondas_->sondasRed();

    capas().capaDiag.mostrar(dibujar());
    // Goes back above the panel just shown, whose nearly opaque backdrop would otherwise hide it.
    capas().capaCaida.ponerArriba();
    refrescarDiag(true);
    paso("panel de diagnóstico abierto");
}

void PanelDiag::refrescarDiag(bool alFinal) {
    if (!textoDiag_)
        return;
    // Position and end are read before the text is replaced, since both depend on the old text. A
    // reader at the end, or one line short of it, is kept at the end: with a maximum of 40,
    // positions 39 and 40 follow new lines, while 38 stays where it is.
    const int posicion = textoDiag_->scrollV();
    const bool seguir = alFinal || posicion >= textoDiag_->maxScrollV() - 1;
    textoDiag_->setText(extractoDePanel(informeDiag_->textoDiagnostico()));
    textoDiag_->setScrollV(seguir ? textoDiag_->maxScrollV() : posicion);
}

void PanelDiag::avisoDiag(const QString& mensaje, bool mal) {
    if (!estadoDiag_)
        return;
    estadoDiag_->setTextColor(mal ? ROJO : VERDE);
    estadoDiag_->setText(acotado(mensaje, MAX_AVISO));
}

void PanelDiag::cerrarDiag() {
    // The fields are let go along with the layer; otherwise later journal lines would go on laying
    // out a text that nobody sees.
    textoDiag_ = nullptr;
    estadoDiag_ = nullptr;
    capas().capaDiag.quitar();
}

Ref<rt::Sprite> PanelDiag::dibujar() {
    const auto capa = make<rt::Sprite>();
    capa->setPosition(geometria().origenDiseno());
    // The backdrop is large enough to cover any logical stage.
    capa->graphics().beginFill(TELON.color, TELON.opacidad).drawRect(-W, -H, 3 * W, 3 * H).endFill();

    capa->addChild(controles().texto(TITULO, {26, ORO, NEGRITA}, "Diagnóstico de la app"));
    capa->addChild(
        controles().texto(PISTA, {15, SUAVE},
                          "Si el juego se queda en negro: pulsa «Enviar» (llega al administrador). "
                          "Si no se puede enviar, «Copiar» y pégalo en un mensaje."));
    // Both fields are members because refreshes and notices reach them later. The notice starts
    // empty.
    textoDiag_ = nuevaCaja();
    capa->addChild(textoDiag_);
    ponerBotones(*capa);
    estadoDiag_ = controles().texto(ESTADO, {15, VERDE});
    capa->addChild(estadoDiag_);
    return capa;
}

Ref<rt::TextField> PanelDiag::nuevaCaja() const {
    const auto caja = controles().texto(CAJA, {13, TEXTO_DE_CAJA});
    caja->setDefaultTextFormat({.font = "_typewriter"});
    caja->setBackground(true);
    caja->setBackgroundColor(FONDO_PANEL);
    caja->setBorder(true);
    caja->setBorderColor(BORDE_BOTON);
    caja->setMouseEnabled(true);
    return caja;
}

void PanelDiag::ponerBotones(rt::Sprite& capa) {
    const std::vector<std::pair<QString, Controles::Accion>> botones{
        {"Enviar", {this, [this] { envioDiag_->enviarDiagnostico("manual", false); }}},
        {"Copiar", {entregaDiag_.get(), &EntregaDiag::copiarDiag}},
        {"Guardar", {entregaDiag_.get(), &EntregaDiag::guardarDiag}},
        {"Correo", {entregaDiag_.get(), &EntregaDiag::correoDiag}},
        {"▲", {this, [this] { desplazar(-LINEAS_POR_PASO); }}},
        {"▼", {this, [this] { desplazar(LINEAS_POR_PASO); }}},
        {"Cerrar", {this, &PanelDiag::cerrarDiag}},
    };
    // One gap is added to the width because the last button has none after it, so the row ends
    // flush with the right margin. With a width of 972 and seven buttons the step is 980 / 7 = 140
    // and a button is 132 wide; the last spans 840 to 972.
    const double hueco = (BOTONES.width() + ENTRE_BOTONES) / static_cast<double>(botones.size());
    QRectF zona(BOTONES.topLeft(), QSizeF(hueco - ENTRE_BOTONES, BOTONES.height()));
    auto aspecto = Controles::Aspecto::Principal;
    for (const auto& [rotulo, accion] : botones) {
        capa.addChild(controles().boton(zona, rotulo, accion, aspecto));
        // Only the first button, the one that sends, gets the main look.
        aspecto = Controles::Aspecto::Secundario;
        zona.translate(hueco, 0);
    }
}

void PanelDiag::desplazar(int lineas) {
    if (textoDiag_)
        textoDiag_->setScrollV(textoDiag_->scrollV() + lineas);
}

} // namespace launcher
