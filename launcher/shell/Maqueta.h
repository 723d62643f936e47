#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class BarraTexto;
class FondoInicio;
class FranjaCarga;
class Hud;
class MenuApp;
class Minijuegos;
class PanelOpciones;
class Resolucion;

/// Puts the launcher's own layers where the logical stage wants them.
class Maqueta final : public Funcion {
public:
    void colocarUi();

private:
    Usa<BarraTexto> barraTexto_{this};
    Usa<FondoInicio> fondoInicio_{this};
    Usa<FranjaCarga> franjaCarga_{this};
    Usa<Hud> hud_{this};
    Usa<MenuApp> menuApp_{this};
    Usa<Minijuegos> minijuegos_{this};
    Usa<PanelOpciones> panelOpciones_{this};
    Usa<Resolucion> resolucion_{this};
};

} // namespace launcher
