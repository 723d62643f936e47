#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Class;
} // namespace rt

namespace launcher {

class PanelOpciones;

/// In the city the game hides the other players itself. This keeps its setting and the launcher's option in
/// step: the option leads, except when the player has just used the minimap's button.
class JugadoresCiudad final : public Funcion {
public:
    /// Throws what the game throws.
    void aplicarJugadoresCiudad();

    void olvidarPartida() override;

private:
    void adoptar(bool ocultos);
    void imponer(const Value& ajustesJuego, const Value& bus, const rt::Class& evento, bool hayBoton);

    Usa<PanelOpciones> panelOpciones_{this};

    /// Whether the minimap's button existed at the last pass, and the game's `hideOthers` then.
    bool jugBarraVista_ = false;
    std::optional<bool> jugValorVisto_;
    Tope jugCambiosCiudad_{6};
};

} // namespace launcher
