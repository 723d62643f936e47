/*
 * Looks through the display tree for the frontmost visible game window and closes it as a player
 * would, with its close button or else with Esc. The search keeps no state, so each call sees the
 * tree as it is at that moment. The result tells the caller whether a way to close was found and
 * used.
 */
#include "launcher/companion/tactil/VentanasJuego.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Juego.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Sinteticos.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"

namespace launcher {

namespace {
/// The stage's children are level 0.
constexpr int ULTIMO_NIVEL = 8;
} // namespace

rt::DisplayObject* VentanasJuego::ventanaArriba() const {
    return juego().claseJuego(clases::FRAME) ? buscarEn(stage(), 0) : nullptr;
}

bool VentanasJuego::cerrarVentanaJuego() {
    // Held by reference because the handlers that close the window may drop it from the tree while
    // it is still in use here.
    const Ref<rt::DisplayObject> ventana =
        marcha().jugando && marcha().juegoArrancado ? ventanaArriba() : nullptr;
    if (!ventana)
        return false;
    const QString prefijo = "Atrás: ventana " + ventana->qualifiedClassName();
    bool cerrada = false;
    // `cerrada` starts as false, so an error thrown before it is set counts as not closed. Esc is
    // tried only when the button could not be used.
    protegido({prefijo + ": "}, [&] {
        const bool conBoton = pulsarCerrar(*ventana);
        cerrada = conBoton || pulsarEscape(*ventana);
        if (!cerrada)
            return paso(prefijo + " sin botón de cerrar ni Esc: se abre el menú");
        ++atrasVentanas_;
        paso(prefijo + (conBoton ? " cerrada con su botón de cerrar" : " cerrada con Esc"));
    });
    return cerrada;
}

// Goes from the last child to the first, since later children are drawn on top. For children
// [window A, container with window C] it returns C. A child is tested before its own children, so
// an outer window wins over one nested in it, and a hidden child rules out its whole subtree.
rt::DisplayObject* VentanasJuego::buscarEn(const rt::DisplayObject& contenedor, int nivel) const {
    if (nivel > ULTIMO_NIVEL)
        return nullptr;
    const auto hijos = contenedor.childSpan();
    for (auto at = hijos.rbegin(); at != hijos.rend(); ++at) {
        const auto& hijo = *at;
        if (!hijo->visible() || capas().esMia(*hijo))
            continue;
        if (juego().esInstancia(hijo, clases::FRAME))
            return hijo.get();
        if (rt::DisplayObject* ventana = buscarEn(*hijo, nivel + 1))
            return ventana;
    }
    return nullptr;
}

bool VentanasJuego::pulsarCerrar(rt::DisplayObject& ventana) {
    // The button must exist, be visible together with its ancestors and not be disabled; otherwise
    // the caller goes on to Esc.
    const auto boton = ventana.get("closeButton").as<rt::DisplayObject>();
    if (!boton || !visibleEnCadena(*boton) || desactivado(*boton))
        return false;
    sinteticos_->despachar(*boton, rt::MouseEvent::CLICK, zonaDe(*boton).center());
    return true;
}

bool VentanasJuego::pulsarEscape(rt::DisplayObject& ventana) {
    // Only a value of exactly true will do; a window without that setting is not sent a key it may
    // ignore.
    if (ventana.get("escEnable") != Value(true))
        return false;
    // Focus moves to the window first, and the key is then dispatched on it directly rather than
    // through the keyboard.
    stage().setFocus(dynamic_cast<rt::InteractiveObject*>(&ventana));
    const rt::Key escape{rt::keys::ESCAPE, rt::keys::ESCAPE};
    ventana.dispatchEvent(make<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, escape));
    return true;
}

} // namespace launcher
