/*
 * Magnifies by narrowing the stage's source rectangle around a centre. Pinches, drags and menu
 * steps all end in ponerZoom, which limits both values before it touches the stage. A factor that
 * does not count as zoomed goes to quitarZoom, which removes the rectangle and has the resolution
 * applied again.
 */
#include "launcher/companion/menu/Zoom.h"

#include "launcher/base/Geometria.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Gestures.h"

#include <algorithm>

namespace launcher {

namespace {
constexpr double ZOOM_MAXIMO = 2.5;
}

void Zoom::ponerZoom(double zoom, QPointF centro) {
    zoom_ = std::clamp(zoom, 1.0, ZOOM_MAXIMO);
    if (!ampliado())
        return quitarZoom();

    const QRectF todo = geometria().conFranjas();
    const QSizeF vista = todo.size() / zoom_;
    const QPointF mitad(vista.width() / 2, vista.height() / 2);
    // The view's half size keeps its edges inside: with a width of 1000 from 0 and zoom 2, the
    // centre stays within 250 and 750. The factor is at least 1, so the lower limit cannot pass
    // the upper one, which std::clamp requires.
    centro_ = {std::clamp(centro.x(), todo.left() + mitad.x(), todo.right() - mitad.x()),
               std::clamp(centro.y(), todo.top() + mitad.y(), todo.bottom() - mitad.y())};
    try {
        stage().setFullScreenSourceRect(QRectF(centro_ - mitad, vista));
        resolucion_->cederAlZoom();
    } catch (const rt::Error& error) {
        paso("zoom: " + error.message());
    }
}

void Zoom::quitarZoom() {
    zoom_ = 1;
    centro_ = geometria().centro();
    callado([this] { stage().setFullScreenSourceRect(std::nullopt); });
    resolucion_->cederAlZoom();
    resolucion_->aplicarResolucion();
}

void Zoom::activarGestos(bool si) {
    using rt::GestureEvent;
    try {
        auto& gestos = service<rt::Gestures>();
        if (si && gestos.isSupported()) {
            gestos.setEnabled(true);
            stage().addEventListener(GestureEvent::GESTURE_ZOOM, {this, &Zoom::pellizco});
            stage().addEventListener(GestureEvent::GESTURE_PAN, {this, &Zoom::arrastre});
        } else {
            stage().removeEventListener(GestureEvent::GESTURE_ZOOM, {this, &Zoom::pellizco});
            stage().removeEventListener(GestureEvent::GESTURE_PAN, {this, &Zoom::arrastre});
            gestos.setEnabled(false);
        }
    } catch (const rt::Error& error) {
        paso("gestos: " + error.message());
    }
}

void Zoom::pellizco(rt::GestureEvent& gesto) {
    // One factor serves both axes, so the picture keeps its proportions.
    ponerZoom(zoom_ * std::max(gesto.scaleX(), gesto.scaleY()), gesto.stagePoint());
}

void Zoom::arrastre(rt::GestureEvent& gesto) {
    // The centre moves against the finger: at zoom 2, a drag of 100 shifts it by 50.
    if (ampliado())
        ponerZoom(zoom_, centro_ - QPointF(gesto.offsetX(), gesto.offsetY()) / zoom_);
}

} // namespace launcher
