/*
 * Chooses between a source rectangle on the stage and none, and keeps in rect_ the size of the one
 * it set. aplicarResolucion reads the current state and calls ponerRectangulo or quitarRectangulo;
 * repeated calls change nothing while that state stays the same. A zoom takes precedence: while
 * one is on, the stage is left as it is.
 */
#include "launcher/companion/calidad/Resolucion.h"

#include "launcher/base/Geometria.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/menu/Zoom.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "runtime/display/Stage.h"

namespace launcher {

void Resolucion::aplicarResolucion() {
    if (zoom_->ampliado())
        return;
    const bool aplicada = protegido(
        {"pantalla: el rectángulo de Android (calidad Baja / zona de la cámara) no está disponible en este "
         "móvil: "},
        [this] { convieneRectangulo() ? ponerRectangulo() : quitarRectangulo(); });
    // After a failure no size is kept, so esElRectangulo matches nothing and the next call tries
    // again.
    if (!aplicada)
        rect_.reset();
}

void Resolucion::cambiarMargen(Margen margen) {
    if (margen == opciones().margenBorde())
        return;
    opciones().margenBorde.guardar(margen);
    const bool libre = margen == Margen::Libre;
    ventana_->reencuadrar(format("zona de la cámara: {} (panel)", libre ? "libre" : "la usa el juego"));
    hud_->avisoHud(libre ? "Franja de la cámara libre" : "El juego usa toda la pantalla");
    informePantalla_->pedirPantalla(format("zona de la cámara {}", margen));
}

bool Resolucion::hayFranja() const {
    return geometria().marL > 0 || geometria().marR > 0;
}

bool Resolucion::convieneRectangulo() const {
    // Low quality counts only while a started game is being played; a camera strip counts at any
    // time.
    return hayFranja() ||
           (opciones().calidad() == Calidad::Baja && marcha().jugando && marcha().juegoArrancado);
}

void Resolucion::ponerRectangulo() {
    const Geometria& ahora = geometria();
    const QRectF zona = ahora.conFranjas();
    // Both tests are needed: after cederAlZoom rect_ is empty, whatever rectangle the stage may
    // hold.
    if (rect_ && stage().fullScreenSourceRect() == zona)
        return;
    // Noted first: setting it may announce a resize, which must not be taken for a new window.
    rect_ = zona.size().toSize();
    stage().setFullScreenSourceRect(zona);

    const QString causa = hayFranja() ? format("zona de la cámara libre ({}/{})", ahora.marL, ahora.marR)
                                      : QString("calidad Baja");
    paso(format("pantalla: {}: el juego se dibuja a {} (rectángulo {},0 {}) y Android lo amplía a {}", causa,
                medidas(ahora.logico()), -ahora.marL, medidas(zona.size().toSize()), medidas(ahora.real())));
}

void Resolucion::quitarRectangulo() {
    // Without a rectangle of its own there is nothing to undo, and one that belongs to the zoom
    // stays.
    if (!rect_)
        return;
    stage().setFullScreenSourceRect(std::nullopt);
    rect_.reset();
    paso("pantalla: vuelve la resolución completa");
}

} // namespace launcher
