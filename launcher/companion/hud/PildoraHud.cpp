/*
 * Draws the bar as a background, an icon and a text, all from one Aspecto. pintar returns early
 * for an unchanged look; otherwise it sets the text, derives ancho_ from it and then draws the
 * rest. The order matters, because the background takes its width from tamano().
 */
#include "launcher/companion/hud/PildoraHud.h"

#include "launcher/base/Controles.h"

#include <algorithm>
#include <cmath>

namespace launcher {

namespace {

constexpr double MARGEN_TACTIL = 6;
constexpr int AIRE_DEL_TEXTO = 16;
constexpr double SANGRIA_DEL_TEXTO = 4;
constexpr double MARGEN_DEL_ICONO = 3;

// As shares of the bar's height.
constexpr double LETRA = 0.44;
constexpr double PASO_RAYAS = 0.17;
constexpr double LARGO_RAYA = 0.34;
constexpr double GROSOR_RAYA = 0.08;

} // namespace

void PildoraHud::construct() {
    Sprite::construct();
    hudTexto_->setSelectable(false);
    hudTexto_->setMouseEnabled(false);
    hudTexto_->setAutoSize(rt::TextAutoSize::Left);
    addChild(hudFondo_);
    addChild(hudIcono_);
    addChild(hudTexto_);
    // Presses then land on the bar itself, whichever part is under the finger.
    setMouseChildren(false);
}

void PildoraHud::pintar(const Aspecto& aspecto) {
    if (aspecto == aspecto_)
        return;
    aspecto_ = aspecto;
    pintarTexto();
    ancho_ = aspecto_.alto;
    // The icon takes a square as high as the bar, and the text is rounded up so as not to be cut.
    // At a height of 30, a text 100.3 wide gives 30 + 101 + 16 = 147.
    if (!aspecto_.contenido.isEmpty())
        ancho_ += rt::toInt(std::ceil(hudTexto_->textWidth())) + AIRE_DEL_TEXTO;
    pintarFondo();
    pintarIcono();
}

void PildoraHud::pintarTexto() {
    const double alto = aspecto_.alto;
    const Letra letra{.tam = std::round(alto * LETRA), .negrita = true};
    hudTexto_->setDefaultTextFormat(letra.estilo());
    hudTexto_->setHtmlText(aspecto_.contenido);
    // Centred last, because the height depends on the format and the text just set.
    hudTexto_->setPosition(alto + SANGRIA_DEL_TEXTO, rt::roundToInt((alto - hudTexto_->height()) / 2));
}

void PildoraHud::pintarFondo() {
    const QRectF pildora({}, tamano());
    rt::Graphics& dibujo = hudFondo_->graphics().clear();
    // This fill is invisible and only widens the touch target, by 6 on each side.
    dibujo.beginFill(NEGRO, 0).drawRect(pildora + (QMarginsF() + MARGEN_TACTIL)).endFill();
    dibujarCaja(dibujo, pildora,
                {.relleno = {FONDO_PANEL, aspecto_.resaltada ? 0.9 : 0.62},
                 .esquina = pildora.height(),
                 .borde = Tinta{ORO_OSC, 0.9},
                 .grosor = 1});
}

void PildoraHud::pintarIcono() {
    const double alto = aspecto_.alto;
    const double centro = alto / 2;
    rt::Graphics& dibujo = hudIcono_->graphics().clear();
    dibujo.beginFill(ORO, aspecto_.resaltada ? 1 : 0.88);
    dibujo.drawCircle(centro, centro, centro - MARGEN_DEL_ICONO).endFill();

    // At a height of 30 the stroke is 2, at 34 it is 3, and it is never thinner than 2.
    dibujo.lineStyle(std::max(2, rt::roundToInt(alto * GROSOR_RAYA)), TEXTO_SOBRE_ORO);
    const double media = alto * LARGO_RAYA / 2;
    // At a height of 30 the three lines lie at 9.9, 15 and 20.1, each 10.2 long.
    for (const int raya : {-1, 0, 1}) {
        const double y = centro + raya * alto * PASO_RAYAS;
        dibujo.moveTo(centro - media, y).lineTo(centro + media, y);
    }
}

} // namespace launcher
