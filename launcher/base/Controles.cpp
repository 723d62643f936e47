#include "launcher/base/Controles.h"

#include "launcher/base/Marcha.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Filters.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/movie/Picture.h"
#include "runtime/storage/Files.h"

#include <numbers>

namespace launcher {

namespace {

constexpr double ESQUINA_BOTON = 14;
constexpr double BORDE = 1.5;
constexpr double LETRA_BOTON = 21;
constexpr double LETRA_MINIMA = 14;

void trazar(rt::Graphics& dibujo, const QRectF& zona, double esquina) {
    dibujo.drawRoundRect(zona.x(), zona.y(), zona.width(), zona.height(), esquina).endFill().lineStyle();
}

/// A label that wrapped would show the upper half of its second line.
void encogerHastaUnaLinea(rt::TextField& campo) {
    const double altoLinea = campo.getLineMetrics(0).height;
    for (double tam = LETRA_BOTON - 1; campo.numLines() > 1 && tam >= LETRA_MINIMA; --tam)
        campo.setTextFormat({.size = tam});
    campo.setY(campo.y() + (altoLinea - campo.getLineMetrics(0).height) / 2);
}

} // namespace

rt::TextStyle Letra::estilo() const {
    return {.font = "_sans", .size = tam, .color = color, .bold = negrita, .align = alin};
}

void dibujarCaja(rt::Graphics& dibujo, const QRectF& zona, const Marco& marco) {
    if (marco.borde)
        dibujo.lineStyle(marco.grosor, marco.borde->color, marco.borde->opacidad);
    trazar(dibujo.beginFill(marco.relleno.color, marco.relleno.opacidad), zona, marco.esquina);
}

void dibujarCajaDorada(rt::Graphics& dibujo, const QRectF& zona, double esquina, double grosor) {
    const rt::Gradient oro{
        .stops = {{ORO_ARRIBA, 1, 0}, {ORO_ABAJO, 1, 255}}, .box = zona, .rotation = std::numbers::pi / 2};
    trazar(dibujo.lineStyle(grosor, BORDE_ORO).beginGradientFill(oro), zona, esquina);
}

Ref<rt::TextField> Controles::texto(const QRectF& zona, const Letra& letra, const QString& contenido) const {
    const auto campo = make<rt::TextField>();
    campo->setDefaultTextFormat(letra.estilo());
    campo->setPosition(zona.topLeft());
    campo->setWidth(zona.width());
    campo->setHeight(zona.height());
    campo->setMultiline(true);
    campo->setWordWrap(true);
    campo->setSelectable(false);
    campo->setMouseEnabled(false);
    campo->setText(contenido);
    return campo;
}

Ref<rt::Sprite> Controles::boton(const QRectF& zona, const QString& rotulo, Accion accion, Aspecto aspecto,
                                 Disponible disponible) {
    const auto boton = make<rt::Sprite>();
    boton->setPosition(zona.topLeft());
    const QRectF caja({}, zona.size());
    const bool principal = aspecto == Aspecto::Principal;
    if (principal) {
        dibujarCajaDorada(boton->graphics(), caja, ESQUINA_BOTON, BORDE);
        boton->setFilters({make<rt::DropShadowFilter>(3, 90, NEGRO, 0.6, 8, 8)});
    } else {
        dibujarCaja(boton->graphics(), caja, {{FONDO_BOTON, 0.95}, ESQUINA_BOTON, Tinta{BORDE_BOTON}});
    }
    const auto campo = texto({0, (zona.height() - 30) / 2, zona.width(), 34},
                             {LETRA_BOTON, principal ? TEXTO_SOBRE_ORO : TEXTO, NEGRITA, CENTRADO}, rotulo);
    encogerHastaUnaLinea(*campo);
    boton->addChild(campo);

    alPulsar(*boton, {this, [this, accion, disponible] {
                          if (disponible == Disponible::Siempre || !marcha_->ocupado)
                              accion();
                      }});
    return boton;
}

void Controles::alPulsar(rt::Sprite& sprite, Accion accion) {
    sprite.setButtonMode(true);
    sprite.setMouseChildren(false);
    sprite.addEventListener(rt::MouseEvent::CLICK, {this, [accion] { accion(); }});
}

Ref<rt::Bitmap> Controles::icono(const QRectF& zona) {
    const auto icono = imagen("icono.png");
    icono->setPosition(zona.topLeft());
    icono->setWidth(zona.width());
    icono->setHeight(zona.height());
    return icono;
}

Ref<rt::Bitmap> Controles::fondo() {
    return imagen("fondo.jpg");
}

// A picture that is missing from the package leaves a gap rather than no screen at all.
Ref<rt::Bitmap> Controles::imagen(const QString& archivo) const {
    const QByteArray bytes = service<rt::Files>().package().read(archivo).value_or(QByteArray());
    const auto pixeles = leerO({}, [&] { return make<rt::BitmapData>(rt::movie::decodePicture(bytes)); });
    return make<rt::Bitmap>(pixeles, rt::PixelSnapping::Auto, true);
}

} // namespace launcher
