/*
 * Gauges what the game shows in two ways: by counting the display tree, and by drawing the stage
 * into a tiny bitmap and measuring its light pixels. The count skips the launcher's layers; the
 * drawing hides them first, except capaCaida. After one failed drawing the share stays unknown.
 */
#include "launcher/shell/carga/Vistazo.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

#include <QScopeGuard>

namespace launcher {

namespace {

constexpr int ANCHO_MUESTRA = 60;
constexpr int ALTO_MUESTRA = 30;
/// A pixel whose three channels add up to no more than this is black.
constexpr int SUMA_NEGRO = 45;

} // namespace

int Vistazo::contar() const {
    return contar(stage(), 0);
}

int Vistazo::contar(const rt::DisplayObject& objeto, int cuenta) const {
    for (const auto& hijo : objeto.childSpan()) {
        // Skipping a layer skips its whole subtree. The running total is passed down and back, so
        // the limit holds for the tree as a whole.
        if (cuenta < MAX_OBJETOS && !capas().esMia(*hijo))
            cuenta = contar(*hijo, cuenta + 1);
    }
    return cuenta;
}

std::optional<double> Vistazo::noNegro() {
    if (capturaFallo_)
        return std::nullopt;

    std::vector<rt::Sprite*> ocultas;
    for (const Capa* capa : capas().enOrden()) {
        if (*capa && (*capa)->visible() && capa != &capas().capaCaida)
            ocultas.emplace_back(capa->get())->setVisible(false);
    }
    // Also runs when muestrear throws, and shows only the layers hidden here: one that was already
    // invisible stays so.
    const QScopeGuard reponer([&] {
        for (rt::Sprite* capa : ocultas)
            capa->setVisible(true);
    });

    try {
        return muestrear();
    } catch (const rt::Error& error) {
        capturaFallo_ = true;
        paso("no se puede dibujar la pantalla para comprobar la pantalla: " + error.message());
        return std::nullopt;
    }
}

double Vistazo::muestrear() const {
    const QSizeF escenario = geometria().logico();
    const auto muestra = make<rt::BitmapData>(ANCHO_MUESTRA, ALTO_MUESTRA, false, NEGRO);
    muestra->draw(stage(), {QTransform::fromScale(ANCHO_MUESTRA / escenario.width(),
                                                  ALTO_MUESTRA / escenario.height())});

    double claros = 0;
    for (int y = 0; y < ALTO_MUESTRA; ++y) {
        for (int x = 0; x < ANCHO_MUESTRA; ++x) {
            const QRgb color = muestra->getPixel(x, y);
            // Adds 1 or 0: channels of 15, 15 and 15 make 45, still black, while 16, 15 and 15
            // make 46, light.
            claros += qRed(color) + qGreen(color) + qBlue(color) > SUMA_NEGRO;
        }
    }
    return claros / (ANCHO_MUESTRA * ALTO_MUESTRA);
}

} // namespace launcher
