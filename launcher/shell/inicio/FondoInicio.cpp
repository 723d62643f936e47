/*
 * Puts a picture and a dark gradient veil on the interface layer and fits both to the stage.
 * `fondo` creates them and `colocar` can then be called whenever the stage changes; it skips
 * either one that does not exist.
 */
#include "launcher/shell/inicio/FondoInicio.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

namespace launcher {

void FondoInicio::fondo() {
    const auto imagen = controles().fondo();
    capas().capaUi->addChild(imagen);
    fondoBmp_ = imagen;

    const QRectF diseno(0, 0, W, H);
    const auto velo = capas().capaUi->addNew<rt::Shape>();
    velo->graphics()
        .beginGradientFill(
            {.stops = {{NOCHE, 0.55, 0}, {NOCHE, 0.8, 128}, {NOCHE, 0.55, 255}}, .box = diseno})
        .drawRect(diseno)
        .endFill();
    fondoVelo_ = velo;
}

void FondoInicio::colocar() {
    const QSizeF escenario = geometria().logico();
    // Children are placed relative to their layer, so its offset is undone: with the layer at x =
    // 30, the stage's left edge is at -30.
    const QPointF origen = -capas().capaUi->position();

    if (const auto imagen = fondoBmp_.lock(); imagen && imagen->bitmapData()) {
        const QSizeF propia = imagen->contentBounds().size();
        // The larger ratio covers the stage without distortion. A 1000 × 500 picture on a 1200 ×
        // 900 stage is scaled by 1.8 to 1800 × 900, and `sobra` of -600 centres it with 300 cut
        // off at each side.
        const double escala =
            std::max(escenario.width() / propia.width(), escenario.height() / propia.height());
        const QSizeF sobra = escenario - propia * escala;
        imagen->setScale(escala);
        imagen->setPosition(origen + QPointF(sobra.width(), sobra.height()) / 2);
    }
    if (const auto velo = fondoVelo_.lock()) {
        velo->setWidth(escenario.width());
        velo->setHeight(escenario.height());
        velo->setPosition(origen);
    }
}

} // namespace launcher
