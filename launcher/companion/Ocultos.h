#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Opciones.h"

namespace rt {
class DisplayObject;
} // namespace rt

namespace launcher {

/// Hides the game's panels that the player does not want to see.
class Ocultos final : public Funcion {
public:
    void aplicarOcultos();
    void cambiarOculto(Grupo grupo, bool ocultarlo);
    /// The next pass looks for the panels afresh.
    void buscarDeNuevo();
    std::vector<Ref<rt::DisplayObject>> objetivosOcultar(Grupo grupo);
    /// On screen, leaving aside what is hidden here.
    bool visibleSalvoOcultos(rt::DisplayObject& objeto);

    void olvidarPartida() override;
};

} // namespace launcher
