/*
 * Pairs taps into double clicks. The last click's receiver, time and place form an open pair;
 * `emparejar` compares a new click with it and either sends a DOUBLE_CLICK or opens a new pair.
 * `admitirDoble` treats the runtime's own double clicks against the same state, so the two cannot
 * be changed separately.
 */
#include "launcher/companion/tactil/DobleToque.h"

#include "launcher/base/Capas.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Sinteticos.h"
#include "launcher/companion/tactil/Tactil.h"
#include "runtime/input/MouseEvent.h"

namespace launcher {

namespace {

constexpr Millis PLAZO_DOBLE = 550;

// The nearest object up the chain that has double clicks enabled; the touched object itself may be
// it.
Ref<rt::DisplayObject> receptorDeDobles(rt::DisplayObject& tocado) {
    for (const auto& objeto : cadenaDe(&tocado)) {
        const auto interactivo = objeto.as<rt::InteractiveObject>();
        if (interactivo && interactivo->doubleClickEnabled())
            return objeto;
    }
    return nullptr;
}

} // namespace

bool DobleToque::emparejar(QPointF punto, rt::DisplayObject& tocado) {
    const auto receptor = capas().dentroDeMias(tocado) ? nullptr : receptorDeDobles(tocado);
    // The receivers are compared, not the touched objects, so taps on two different children of
    // one receiver still pair up.
    const bool esPareja = receptor && ultClicObj_ == receptor.get() && now() - ultClicT_ < PLAZO_DOBLE &&
                          separacion(punto, ultClic_) < tactil_->derivaTolerada();
    if (!esPareja) {
        abrirPareja(receptor, punto);
        return false;
    }
    // Closed so that a third quick tap starts a new pair instead of making a second double click.
    cerrarPareja();
    const bool esInteractivo = dynamic_cast<rt::InteractiveObject*>(&tocado);
    sinteticos_->despachar(esInteractivo ? tocado : *receptor, rt::MouseEvent::DOUBLE_CLICK, punto);
    paso(doblesSinteticos_, "doble toque → doble clic en " + receptor->qualifiedClassName());
    return true;
}

bool DobleToque::admitirDoble(QPointF punto, rt::DisplayObject& tocado) {
    // Without a matching first click the game would get a double click out of nowhere, so this one
    // becomes the first click of a pair.
    if (ultClicObj_ == &tocado) {
        cerrarPareja();
        return true;
    }
    abrirPareja(&tocado, punto);
    sinteticos_->despachar(tocado, rt::MouseEvent::CLICK, punto);
    return false;
}

void DobleToque::abrirPareja(const Ref<rt::DisplayObject>& receptor, QPointF punto) {
    ultClicObj_ = receptor;
    ultClicT_ = now();
    ultClic_ = punto;
}

} // namespace launcher
