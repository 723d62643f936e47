#include "launcher/base/Capas.h"

#include "runtime/display/Stage.h"

#include <algorithm>

namespace launcher {

void Capa::mostrar(Ref<rt::Sprite> sprite) {
    if (sprite != sprite_)
        quitar();
    sprite_ = sprite;
    sprite->service<rt::Stage>().addChild(sprite);
}

void Capa::quitar() {
    if (const Ref<rt::Sprite> sprite = std::exchange(sprite_, nullptr))
        sprite->removeFromParent();
}

void Capa::ponerArriba() const {
    if (const auto padre = sprite_ ? sprite_->parent() : nullptr)
        padre->setChildIndex(sprite_, padre->numChildren() - 1);
}

bool Capas::esMia(const rt::DisplayObject& objeto) const {
    return capaUi == &objeto ||
           std::ranges::any_of(enOrden(), [&](const Capa* capa) { return capa->get() == &objeto; });
}

bool Capas::dentroDeMias(const rt::DisplayObject& objeto) const {
    const auto padre = objeto.parent();
    return esMia(objeto) || (padre && dentroDeMias(*padre));
}

void Capas::apilar() const {
    // Moving a layer makes the renderer paint it again, so those that are in place are left alone.
    int sitio = stage().numChildren();
    const auto capas = enOrden();
    for (auto at = capas.rbegin(); at != capas.rend(); ++at) {
        const Capa* capa = *at;
        if (!*capa || (*capa)->parent() != &stage())
            continue;
        if (stage().getChildAt(--sitio) != capa->get())
            stage().setChildIndex(capa->get(), sitio);
    }
}

bool visibleEnCadena(const rt::DisplayObject& objeto) {
    if (dynamic_cast<const rt::Stage*>(&objeto))
        return true;
    const auto padre = objeto.parent();
    return objeto.visible() && objeto.alpha() > OPACIDAD_INVISIBLE && padre && visibleEnCadena(*padre);
}

} // namespace launcher
