/*
 * Holds short tests that don't depend on each other: a native text field on screen, the chat bar
 * pushed out of place, a pass through the background, and a free camera margin for a while. Those
 * that need a second look or must be undone schedule it themselves.
 */
#include "launcher/companion/pruebas/PruebasBreves.h"

#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "launcher/shell/SegundoPlano.h"
#include "launcher/shell/pantalla/RedSeguridad.h"
#include "runtime/device/Audio.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

namespace launcher {

void PruebasBreves::mostrarCampoNativo() {
    protegido({"PRUEBA campo nativo: "}, [this] {
        // Kept in a member, since the field has to stay on screen after this call and is read
        // again three seconds later.
        campoNativo_ = make<rt::NativeTextField>();
        campoNativo_->setViewPort({100, 60, 600, 50});
        campoNativo_->setFontSize(30);
        campoNativo_->setColor(0xFF00FF);
        campoNativo_->setText("Campo nativo de prueba");
        // Attached last, when its area, size, colour and text are already set.
        campoNativo_->setAttached(true);
        after(3000, [this] {
            paso(format("PRUEBA campo nativo: viewPort {} · stage {}", textoZona(campoNativo_->viewPort()),
                        campoNativo_->isAttached()));
        });
    });
}

void PruebasBreves::descolocarChat() {
    const auto chat = redSeguridad_->buscarBarras().value("ChatBar");
    if (!chat)
        return paso("PRUEBA descolocar: no se encontró la barra del chat");
    // Puts the bar 250 below the bottom edge: with a height of 600, at y=850.
    chat->setY(geometria().logH + 250);
    paso(format("PRUEBA descolocar: barra del chat en y={}", chat->y()));
}

void PruebasBreves::pasarPorElFondo() {
    // Calls the app's own handlers, so the device never really leaves the app. Volume and frame
    // rate are read right after each call, to show what it changed.
    segundoPlano_->alDesactivar();
    paso("PRUEBA fondo: en segundo plano · " + sonidoYRitmo());
    after(10'000, [this] {
        segundoPlano_->alActivar();
        paso("PRUEBA fondo: de vuelta · " + sonidoYRitmo());
    });
}

void PruebasBreves::liberarCamara() {
    resolucion_->cambiarMargen(Margen::Libre);
    // Ends at `Margen::No` after 20 s, whatever the margin was before.
    after(20'000, [this] { resolucion_->cambiarMargen(Margen::No); });
}

QString PruebasBreves::sonidoYRitmo() const {
    return format("volumen {} · fps {}", deviceOf(*this).audio().volume(), stage().frameRate());
}

} // namespace launcher
