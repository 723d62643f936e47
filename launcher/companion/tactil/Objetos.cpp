/*
 * Small questions and conversions about display objects that the touch code shares. Many of them
 * rest on `cadenaDe`, which lists an object and its ancestors from the inside out, or on class
 * names, for types that belong to the game.
 */
#include "launcher/companion/tactil/Objetos.h"

#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace launcher {

Cadena cadenaDe(rt::Ref<rt::DisplayObject> objeto, std::size_t tope) {
    Cadena cadena;
    // The stage itself is left out, and a null object gives an empty chain. `tope` counts the
    // object too: 7 means it and six ancestors.
    for (; objeto && !objeto.as<rt::Stage>() && cadena.size() < tope; objeto = objeto->parent())
        cadena.push_back(objeto);
    return cadena;
}

QString textoCadena(rt::DisplayObject& objeto) {
    QStringList eslabones;
    for (const auto& eslabon : cadenaDe(&objeto)) {
        eslabones << rt::format("{}@{}x{}{}", eslabon->qualifiedClassName(), textoPunto(eslabon->position()),
                                rt::toFixed(eslabon->scaleY(), 2), eslabon->visible() ? "" : "(oculto)");
    }
    return eslabones.join(" < ");
}

rt::Ref<rt::DisplayObject> comoObjeto(const rt::Value& valor) {
    const auto objeto = valor.as<rt::DisplayObject>();
    if (!objeto)
        throw rt::Error(valor.typeName() + " no es un objeto de pantalla");
    return objeto;
}

QRectF zonaDe(const rt::DisplayObject& objeto) {
    // Bounds are taken in the stage's coordinates, so they can be compared with touch points.
    return objeto.getBounds(&objeto.service<rt::Stage>());
}

bool esSpriteLlano(const rt::DisplayObject& objeto) {
    return objeto.qualifiedClassName() == "runtime::Sprite";
}

bool esCampoDeEntrada(const rt::Ref<rt::DisplayObject>& objeto) {
    const auto campo = objeto.as<rt::TextField>();
    return campo && campo->isInput();
}

bool desactivado(rt::DisplayObject& objeto) {
    // Only an `enable` that is exactly false disables; an object without that member counts as
    // enabled.
    return objeto.has("enable") && objeto.get("enable") == rt::Value(false);
}

// Takes for a veil a plain sprite directly in a layer that reaches at least 100 units past the
// left edge: one starting at -120 is hidden, one at -50 stays. It remains in the display list,
// without the mouse.
bool quitarSiEsVelo(rt::DisplayObject& objeto) {
    constexpr double BORDE_DE_VELO = -100;
    const auto padre = objeto.parent();
    if (!esSpriteLlano(objeto) || !padre || !padre->qualifiedClassName().contains("SpriteLayer") ||
        zonaDe(objeto).left() > BORDE_DE_VELO)
        return false;
    objeto.setVisible(false);
    static_cast<rt::InteractiveObject&>(objeto).setMouseEnabled(false);
    return true;
}

double separacion(QPointF a, QPointF b) {
    // The larger of the two axis distances, not the diagonal: 0,0 and 3,4 are 4 apart.
    return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

QString textoPunto(QPointF punto) {
    return rt::format("{},{}", rt::roundToInt(punto.x()), rt::roundToInt(punto.y()));
}

} // namespace launcher
