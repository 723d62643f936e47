#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/display/Sprite.h"

#include <array>

namespace launcher {

/// The slot of one of the launcher's layers over the game. It is true while the layer is on the stage.
class Capa {
public:
    explicit operator bool() const { return static_cast<bool>(sprite_); }
    rt::Sprite* get() const { return sprite_.get(); }
    rt::Sprite* operator->() const { return sprite_.operator->(); }

    /// Puts the sprite on top of the stage, in place of the one before.
    void mostrar(Ref<rt::Sprite> sprite);
    /// Both do nothing while the slot is empty.
    void quitar();
    void ponerArriba() const;

private:
    Ref<rt::Sprite> sprite_;
};

/// The launcher's own layers. Each belongs to one feature; the others only look whether it is there.
class Capas final : public Pieza {
public:
    /// The start screen. It lies in the launcher's own sprite, just above the game.
    const Ref<rt::Sprite> capaUi = make<rt::Sprite>();

    Capa capaCarga;
    Capa capaTeclado;
    Capa capaQte;
    Capa capaHud;
    Capa capaOpc;
    Capa menu;
    Capa capaDiag;
    /// The one notice. Its name is the notice's kind.
    Capa capaCaida;

    /// The layers over the game, in their order from the bottom up.
    std::array<const Capa*, 8> enOrden() const {
        return {&capaCarga, &capaTeclado, &capaQte, &capaHud, &capaOpc, &menu, &capaDiag, &capaCaida};
    }

    /// True for a layer itself; the second, for its descendants too.
    bool esMia(const rt::DisplayObject& objeto) const;
    bool dentroDeMias(const rt::DisplayObject& objeto) const;

    /// Brings the layers back over whatever the game has put on the stage.
    void apilar() const;
};

/// An object with this alpha, or less, is all but transparent.
inline constexpr double OPACIDAD_INVISIBLE = 0.02;

/// On the stage, and neither it nor any ancestor is hidden or all but transparent.
bool visibleEnCadena(const rt::DisplayObject& objeto);

} // namespace launcher
