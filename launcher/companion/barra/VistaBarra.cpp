#include "launcher/companion/barra/VistaBarra.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/barra/Caja.h"
#include "launcher/companion/barra/Chat.h"
#include "launcher/companion/barra/VigiaTeclado.h"
#include "runtime/input/MouseEvent.h"

namespace launcher {

namespace {

constexpr double MARGEN = 16;
constexpr double MARGEN_VERTICAL = 10;
constexpr double ALTO_UNA_LINEA = 62;
constexpr double ALTO_VARIAS_LINEAS = 116;
constexpr Marco MARCO_CAJA{{0x161A24}, 10, Tinta{ORO}, 2};

constexpr QSizeF BOTON_PRINCIPAL{160, 60};
constexpr QSizeF BOTON_CERRAR{68, 60};
constexpr double HUECO = 12;
constexpr double ANCHO_BOTONES = HUECO + BOTON_PRINCIPAL.width() + HUECO + BOTON_CERRAR.width();

constexpr double TAM_LETRA = 16;
constexpr double HUECO_TITULO = 6;
constexpr double ALTO_TITULO = 26;
/// From the top of the title: to the chat lines, and to the end of a strip without them.
constexpr double HASTA_LINEAS = 28;
constexpr double HASTA_EL_FINAL = 30;

constexpr int MAX_LINEAS = 5;
constexpr double ALTO_LINEA = 21;
constexpr double HOLGURA_LINEAS = 6;
constexpr double HUECO_TECLADO = 4;
constexpr const char* SIN_MENSAJES = "<font color='#9AA3B2'>(sin mensajes todavía)</font>";

double finDeLineas(double arriba, int lineas) {
    return arriba + ALTO_LINEA * lineas + MARGEN_VERTICAL;
}

} // namespace

void VistaBarra::dibujarEditor(const Edicion& edicion, const Ref<rt::DisplayObject>& caja) {
    const auto cerrar = [this] { barra_->cerrarEditor(true); };
    const Controles::Accion aceptar{this, cerrar};
    const Controles::Accion enviar{this, [this] { barra_->enterEditor(false); }};
    const bool envia = edicion.esMensaje();
    const Partes& partes = partes_.emplace(Partes{
        .velo = make<rt::Sprite>(),
        .fondo = make<rt::Sprite>(),
        .editTitulo = controles().texto({}, {TAM_LETRA, ORO, NEGRITA}),
        .editLineas = controles().texto({}, {TAM_LETRA, Chat::COLOR_LINEA}),
        .editCaja = make<rt::Shape>(),
        .principal =
            controles().boton({{}, BOTON_PRINCIPAL}, envia ? "Enviar" : "Aceptar", envia ? enviar : aceptar),
        .cerrar = controles().boton({{}, BOTON_CERRAR}, "✕", aceptar, Controles::Aspecto::Secundario),
    });
    partes.velo->setName("velo");
    partes.velo->addEventListener(rt::MouseEvent::CLICK, {this, cerrar});
    partes.fondo->setName("fondo");
    partes.editLineas->setWordWrap(false);

    const auto capa = make<rt::Sprite>();
    const Ref<rt::DisplayObject> deAbajoArriba[] = {partes.velo,       partes.fondo,    partes.editTitulo,
                                                    partes.editLineas, partes.editCaja, caja,
                                                    partes.principal,  partes.cerrar};
    for (const auto& parte : deAbajoArriba) {
        if (parte)
            capa->addChild(parte);
    }
    capas().capaTeclado.mostrar(capa);
}

void VistaBarra::colocar(const Edicion& edicion, Caja& caja, bool forzar) {
    const QRectF marco(MARGEN, MARGEN_VERTICAL, geometria().logW - 2 * MARGEN - ANCHO_BOTONES,
                       edicion.multilinea ? ALTO_VARIAS_LINEAS : ALTO_UNA_LINEA);
    const double yTitulo = marco.bottom() + HUECO_TITULO;
    const double yLineas = yTitulo + HASTA_LINEAS;
    const int lineas = lineasQueCaben(edicion, yLineas);
    if (std::exchange(partes_->lineasPuestas, lineas) == lineas && !forzar)
        return;

    pintarFondo(lineas > 0 ? finDeLineas(yLineas, lineas) : yTitulo + HASTA_EL_FINAL);
    colocarMarco(marco);
    caja.colocar(marco);

    const QString canal = edicion.tipo == Edicion::Tipo::Chat ? chat_->canalActual() : QString();
    colocarTexto(*partes_->editTitulo, yTitulo, ALTO_TITULO);
    partes_->editTitulo->setText(edicion.titulo(canal, opciones().cerrarAlEnviar()));
    colocarTexto(*partes_->editLineas, yLineas, ALTO_LINEA * lineas + HOLGURA_LINEAS);
    partes_->editLineas->setVisible(lineas > 0);
    refrescarLineas(true);
}

void VistaBarra::quitar() {
    partes_.reset();
    capas().capaTeclado.quitar();
}

void VistaBarra::refrescarLineas(bool forzar) {
    const int cuantas = partes_ ? partes_->lineasPuestas.value_or(0) : 0;
    if (cuantas <= 0)
        return;
    const QString lineas = chat_->lineasChat(cuantas);
    if (partes_ && (std::exchange(partes_->editLineasTxt, lineas) != lineas || forzar))
        partes_->editLineas->setHtmlText(lineas.isEmpty() ? SIN_MENSAJES : lineas);
}

int VistaBarra::lineasQueCaben(const Edicion& edicion, double arriba) const {
    const double limite = vigia_->bordeTeclado() - HUECO_TECLADO;
    int lineas = edicion.tipo == Edicion::Tipo::Chat ? MAX_LINEAS : 0;
    while (lineas > 0 && finDeLineas(arriba, lineas) > limite)
        --lineas;
    return lineas;
}

void VistaBarra::pintarFondo(double alto) {
    const double ancho = geometria().logW;
    partes_->velo->graphics()
        .clear()
        .beginFill(NEGRO, 0.35)
        .drawRect(0, 0, ancho, geometria().logH)
        .endFill();
    rt::Graphics& franja = partes_->fondo->graphics().clear();
    franja.beginFill(FONDO_PANEL, 0.95).drawRect(0, 0, ancho, alto).endFill();
    franja.lineStyle(2, ORO_OSC).moveTo(0, alto).lineTo(ancho, alto);
}

void VistaBarra::colocarMarco(const QRectF& marco) {
    dibujarCaja(partes_->editCaja->graphics().clear(), marco, MARCO_CAJA);
    const QPointF principal(marco.right() + HUECO, marco.center().y() - BOTON_PRINCIPAL.height() / 2);
    partes_->principal->setPosition(principal);
    partes_->cerrar->setPosition(principal + QPointF(BOTON_PRINCIPAL.width() + HUECO, 0));
}

void VistaBarra::colocarTexto(rt::TextField& texto, double y, double alto) const {
    texto.setPosition(MARGEN, y);
    texto.setWidth(geometria().logW - 2 * MARGEN);
    texto.setHeight(alto);
}

} // namespace launcher
