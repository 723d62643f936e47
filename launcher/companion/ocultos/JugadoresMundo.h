#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/core/WeakMap.h"
#include "runtime/display/DisplayObject.h"

#include <variant>

namespace launcher {

/// On the world map the game has no setting for it, so this hides the other players' armies one by one.
class JugadoresMundo final : public Funcion {
public:
    /// Throws what the game throws.
    void aplicarJugadoresMundo();

    void olvidarPartida() override { jugMundo_.clear(); }

private:
    using Figuras = std::vector<Ref<rt::DisplayObject>>;

    /// None while the map is not shown.
    Figuras figurasAjenas() const;
    int ejercitoPropio() const;
    void ocultar(const Figuras& figuras);
    void mostrar(const Figuras& figuras);

    rt::WeakMap<rt::DisplayObject, std::monostate> jugMundo_;
    bool jugAvisoMundo_ = false;
};

} // namespace launcher
