#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class CalidadGrafica;
class Espaciado;
class FranjaCarga;
class Hud;
class Latido;
class Minijuegos;
class PantallaInicio;
class Ping;
class TamanoJuego;
class Vigilante;
class Zoom;

/// All that is switched on for as long as one game runs.
class Partida final : public Funcion {
public:
    /// At the first start of a game's movie.
    void empezar();
    /// For a reload: the listeners and clocks of `empezar` go again.
    void parar();

private:
    void fijarEspera();
    void escuchar(bool si);

    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<Espaciado> espaciado_{this};
    Usa<FranjaCarga> franjaCarga_{this};
    Usa<Hud> hud_{this};
    Usa<Latido> latido_{this};
    Usa<Minijuegos> minijuegos_{this};
    Usa<PantallaInicio> pantallaInicio_{this};
    Usa<Ping> ping_{this};
    Usa<TamanoJuego> tamanoJuego_{this};
    Usa<Vigilante> vigilante_{this};
    Usa<Zoom> zoom_{this};
};

} // namespace launcher
