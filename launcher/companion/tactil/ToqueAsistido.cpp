/*
 * Replaces the finger's press and release with a full sequence of mouse events aimed at the centre
 * of a nearby button. The button found by pulsar() stays in `asistido_` until levantar() or
 * cancelar() empties it, and Tactil reads that state to decide who owns the touch.
 */
#include "launcher/companion/tactil/ToqueAsistido.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/tactil/Botones.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Sinteticos.h"
#include "launcher/companion/tactil/Tactil.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace launcher {

using rt::MouseEvent;

bool ToqueAsistido::pulsar(QPointF punto, rt::DisplayObject& tocado) {
    cancelar();
    if (!activo() || capas().dentroDeMias(tocado))
        return false;
    // If the search throws, nothing is assigned and `asistido_` keeps the null left by cancelar().
    protegido({"toque asistido: ", &marcha().editErrores},
              [&] { asistido_ = botones_->buscarBotonCerca(punto, tocado, tactil_->radioAsistido()); });
    // The handlers run by the events below may end in cancelar(); the local reference keeps the
    // button for the whole loop.
    const Ref<rt::DisplayObject> boton = asistido_;
    if (!boton)
        return false;
    toque_ = punto;
    const QPointF centro = zonaDe(*boton).center();
    for (const char* tipo : {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_DOWN})
        sinteticos_->despachar(*boton, tipo, centro);
    return true;
}

// Needs a held button, so ask pulsado() first. The member is emptied before any event goes out,
// and the bounds are taken once because a handler may move the button.
void ToqueAsistido::levantar(QPointF punto) {
    const Ref<rt::DisplayObject> boton = std::exchange(asistido_, nullptr);
    const QRectF zona = zonaDe(*boton);
    const bool esToque =
        !tactil_->toqueInterrumpido() && separacion(punto, toque_) <= tactil_->derivaTolerada();
    sinteticos_->despachar(*boton, MouseEvent::MOUSE_UP, zona.center());
    // The mouse-up may have taken the button off the stage, and then it gets no click. The
    // roll-out is sent in either case.
    if (esToque && boton->stage()) {
        sinteticos_->despachar(*boton, MouseEvent::CLICK, zona.center());
        apuntar(*boton, zona);
    }
    sinteticos_->despachar(*boton, MouseEvent::ROLL_OUT, zona.center());
}

bool ToqueAsistido::activo() const {
    return marcha().jugando && marcha().juegoArrancado && opciones().toqueAsistido() && !capas().capaTeclado;
}

void ToqueAsistido::apuntar(const rt::DisplayObject& boton, const QRectF& zona) {
    const QString nombre = boton.name().isEmpty() ? QString() : format(" «{}»", boton.name());
    paso(asistidos_, format("toque asistido: el toque en {} va al botón {}{} ({} {})", textoPunto(toque_),
                            boton.qualifiedClassName(), nombre, textoPunto(zona.topLeft()),
                            medidas(rt::roundToInt(zona.width()), rt::roundToInt(zona.height()))));
}

} // namespace launcher
