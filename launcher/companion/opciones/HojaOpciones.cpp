/*
 * Stacks the panel's parts downward in one sprite, with y_ as the cursor: it starts below the
 * fixed-height header, each row moves it on by altoFila_, and the footer adds its own height. Rows
 * appear in the order they are added, and pie has to come last because the frame takes its height
 * from y_. Switches and segments wrap their action so that a refresh follows it, while buttons run
 * theirs alone. What is drawn comes from the values passed in and is not updated later.
 */
#include "launcher/companion/opciones/HojaOpciones.h"

#include "runtime/display/Bitmap.h"

#include <algorithm>

namespace launcher {

namespace {

using Aspecto = Controles::Aspecto;

constexpr QRgb RAYA_CABECERA = 0x2A3140;
constexpr QRgb RAYA_FILA = 0x1E2430;
constexpr QRgb CARRIL_APAGADO = 0x2A3140;
constexpr QRgb POMO_APAGADO = 0xC8CED8;

constexpr double MARGEN = 18;
constexpr double MARGEN_RAYA = 14;
/// What a row's height leaves free around its segments and buttons.
constexpr double AIRE = 10;
constexpr Letra ROTULO{17, TEXTO, NEGRITA};
constexpr Letra DETALLE{12, SUAVE};

constexpr QSizeF CARRIL(54, 30);
constexpr double RADIO_POMO = 10;

constexpr double INICIO_SEGMENTOS = 132;
constexpr double HUECO_SEGMENTOS = 6;
constexpr double ALTO_SEGMENTO = 40;
constexpr double ESQUINA_SEGMENTO = 10;

constexpr double HUECO_BOTONES = 12;
constexpr double ALTO_BOTON = 46;

void dibujarRaya(rt::Graphics& dibujo, double ancho, double y, QRgb color) {
    dibujo.lineStyle(1, color).moveTo(MARGEN_RAYA, y).lineTo(ancho - MARGEN_RAYA, y).lineStyle();
}

void dibujarInterruptor(rt::Graphics& dibujo, const QRectF& carril, bool si) {
    dibujarCaja(dibujo, carril,
                {.relleno = {si ? ORO : CARRIL_APAGADO},
                 .esquina = carril.height(),
                 .borde = Tinta{si ? BORDE_ORO : BORDE_BOTON},
                 .grosor = 1});
    // The knob's centre sits half a rail height from the end it rests on: a rail 54 by 30 that
    // starts at 408 puts it at 447 when on and at 423 when off.
    const double x = si ? carril.right() - carril.height() / 2 : carril.left() + carril.height() / 2;
    dibujo.beginFill(si ? TEXTO_SOBRE_ORO : POMO_APAGADO);
    dibujo.drawCircle(x, carril.center().y(), RADIO_POMO).endFill();
}

} // namespace

HojaOpciones::HojaOpciones(Controles& controles, QSizeF fila, Accion trasCambio)
    : controles_(controles), hoja_(controles.make<rt::Sprite>()), ancho_(fila.width()),
      altoFila_(fila.height()), trasCambio_(std::move(trasCambio)) {}

void HojaOpciones::cabecera(const QString& titulo, const QString& subtitulo, const Accion& cerrar) {
    hoja_->addChild(controles_.icono({14, 10, 30, 30}));
    const auto campo = controles_.texto({52, 11, ancho_ - 120, 30}, {15, SUAVE}, titulo + subtitulo);
    // Only the title's characters, from 0 up to its length, turn large and gold; the subtitle
    // keeps the style given to the whole field.
    campo->setTextFormat(Letra{19, ORO, NEGRITA}.estilo(), 0, static_cast<int>(titulo.size()));
    hoja_->addChild(campo);
    botonPanel({ancho_ - 50, 6, 38, 38}, {"✕", cerrar}, Aspecto::Secundario, 18);
}

void HojaOpciones::interruptor(const QString& rotulo, const QString& detalle, bool si,
                               const rt::Callback<void(bool)>& accion) {
    const auto fila = nuevaFila();
    const double medio = altoFila_ / 2;
    // A fill with no opacity still takes touches, so the whole row answers a tap, the gaps between
    // its texts included.
    fila->graphics().beginFill(NEGRO, 0).drawRect(0, 0, ancho_, altoFila_).endFill();
    dibujarInterruptor(fila->graphics(),
                       {{ancho_ - MARGEN - CARRIL.width(), medio - CARRIL.height() / 2}, CARRIL}, si);

    fila->addChild(controles_.texto({MARGEN, medio - 21, ancho_ - 170, 24}, ROTULO, rotulo));
    fila->addChild(controles_.texto({MARGEN, medio + 1, ancho_ - 170, 20}, DETALLE, detalle));
    fila->addChild(controles_.texto({ancho_ - 156, medio - 11, 76, 22},
                                    {14, si ? ORO : SUAVE, NEGRITA, rt::TextAlign::Right},
                                    si ? "Visible" : "Oculto"));
    // A tap sends the opposite of the state drawn here. The row does not redraw itself, so it
    // relies on the refresh to build one that holds the new state.
    controles_.alPulsar(*fila, conRefresco({&controles_, [accion, si] { accion(!si); }}));
}

void HojaOpciones::segmentos(const QString& rotulo, const std::vector<Segmento>& opciones) {
    const auto fila = nuevaFila();
    fila->addChild(controles_.texto({MARGEN, (altoFila_ - 24) / 2, 120, 24}, ROTULO, rotulo));

    // Adding one gap to the width lets the last box end flush with the margin: at a width of 480,
    // three options step by (480 - 18 - 132 + 6) / 3 = 112, each box is 106 wide and the last ends
    // at 462.
    const double paso =
        (ancho_ - MARGEN - INICIO_SEGMENTOS + HUECO_SEGMENTOS) / static_cast<double>(opciones.size());
    // A row 42 high leaves 32 for the box; from 50 upwards the box stays at 40.
    const double alto = std::min(altoFila_ - AIRE, ALTO_SEGMENTO);
    QRectF zona(INICIO_SEGMENTOS, (altoFila_ - alto) / 2, paso - HUECO_SEGMENTOS, alto);
    for (const Segmento& opcion : opciones) {
        const auto caja =
            segmento(zona, opcion.rotulo, opcion.elegido, 15, {2, (alto - 22) / 2, zona.width() - 4, 24});
        controles_.alPulsar(*caja, conRefresco(opcion.accion));
        fila->addChild(caja);
        zona.translate(paso, 0);
    }
}

void HojaOpciones::botones(const Boton& principal, const Boton& secundario) {
    const double alto = std::min(altoFila_ - AIRE, ALTO_BOTON);
    // At a width of 480 each button is 216 wide, spanning 18 to 234 and 246 to 462. They lie on
    // the sheet itself and not in a row sprite, hence y_ here and its advance by hand below.
    const QRectF zona(MARGEN, y_ + (altoFila_ - alto) / 2, (ancho_ - HUECO_BOTONES) / 2 - MARGEN, alto);
    botonPanel(zona, principal, Aspecto::Principal, 16);
    botonPanel(zona.translated(zona.width() + HUECO_BOTONES, 0), secundario, Aspecto::Secundario, 16);
    y_ += altoFila_;
}

void HojaOpciones::pie(const QString& texto) {
    const auto campo = controles_.texto({MARGEN, y_ + 7, ancho_ - 2 * MARGEN, 22}, DETALLE, texto);
    // A second line has room only in the footer's whole height.
    if (campo->numLines() > 1) {
        campo->setY(y_);
        campo->setHeight(PIE);
    }
    hoja_->addChild(campo);
    y_ += PIE;
    // The frame waits until y_ includes the footer, since tamano reads it. It goes into the
    // sheet's own graphics, which lie beneath the children, so the rows added earlier stay
    // visible. The header's line follows it, or the fill would cover it.
    dibujarCaja(hoja_->graphics(), {{}, tamano()},
                {.relleno = {FONDO_PANEL, 0.96}, .esquina = 18, .borde = Tinta{ORO_OSC}});
    dibujarRaya(hoja_->graphics(), ancho_, CABECERA, RAYA_CABECERA);
}

Ref<rt::Sprite> HojaOpciones::nuevaFila() {
    const auto fila = hoja_->addNew<rt::Sprite>();
    fila->setY(y_);
    // The line is one unit thick, so half a unit up it covers exactly the row's last unit.
    dibujarRaya(fila->graphics(), ancho_, altoFila_ - 0.5, RAYA_FILA);
    y_ += altoFila_;
    return fila;
}

HojaOpciones::Accion HojaOpciones::conRefresco(const Accion& accion) const {
    // Holds copies of both actions and nothing of this object, which may be gone by the time of
    // the tap while its sprite lives on. The action runs first so that the refresh finds the
    // changed value.
    return {&controles_, [accion, refrescar = trasCambio_] {
                accion();
                refrescar();
            }};
}

Ref<rt::Sprite> HojaOpciones::segmento(const QRectF& zona, const QString& rotulo, bool dorado, double tam,
                                       const QRectF& zonaRotulo) const {
    // Made but not added: the caller picks the parent, a row or the sheet. The box's zone is in
    // that parent's coordinates, the label's in the box's own.
    const auto caja = hoja_->make<rt::Sprite>();
    caja->setPosition(zona.topLeft());
    const QRectF propia({}, zona.size());
    if (dorado)
        dibujarCajaDorada(caja->graphics(), propia, ESQUINA_SEGMENTO, 1);
    else
        dibujarCaja(caja->graphics(), propia, {{FONDO_BOTON, 0.95}, ESQUINA_SEGMENTO, Tinta{BORDE_BOTON}, 1});
    caja->addChild(
        controles_.texto(zonaRotulo, {tam, dorado ? TEXTO_SOBRE_ORO : TEXTO, NEGRITA, CENTRADO}, rotulo));
    return caja;
}

void HojaOpciones::botonPanel(const QRectF& zona, const Boton& boton, Aspecto aspecto, double tam) {
    const double altoRotulo = tam + 8;
    const auto caja = segmento(zona, boton.rotulo, aspecto == Aspecto::Principal, tam,
                               {2, (zona.height() - altoRotulo) / 2, zona.width() - 4, altoRotulo});
    controles_.alPulsar(*caja, boton.accion);
    hoja_->addChild(caja);
}

} // namespace launcher
