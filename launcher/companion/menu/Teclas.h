#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class KeyboardEvent;
} // namespace rt

namespace launcher {

class BarraTexto;
class MenuApp;
class PanelDiag;
class PanelOpciones;
class VentanasJuego;

/// The Back and Menu keys: each press closes one thing, or opens the app menu.
class Teclas final : public Funcion {
public:
    /// The stage's capture listener.
    void teclaAtras(rt::KeyboardEvent& evento);

private:
    Usa<BarraTexto> barraTexto_{this};
    Usa<MenuApp> menuApp_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<PanelOpciones> panelOpciones_{this};
    Usa<VentanasJuego> ventanasJuego_{this};
};

} // namespace launcher
