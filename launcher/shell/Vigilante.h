#pragma once

#include "launcher/base/Cadencia.h"
#include "launcher/base/Funcion.h"

namespace launcher {

class AhorroMusica;
class CacheRecursos;
class Conexion;
class ConfigJuego;
class Descarga;
class Efectos;
class Jugadores;
class Ocultos;
class TamanoJuego;
class Ventana;

/// The watchdog. The game believes that it owns the stage; on every frame this puts right what it has done
/// there, and gives the features that work on the game their turn.
class Vigilante final : public Funcion {
public:
    void vigilar();
    /// The players have just had a pass out of turn, so the next regular one waits a whole period.
    void aplazarJugadores() { jugMirado_.marcar(now()); }
    int cambiosEscala() const { return cambiosEscala_.cuenta(); }

private:
    void reponerEscala();
    void ordenarCapas();
    void darTurnos();

    Usa<AhorroMusica> ahorroMusica_{this};
    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<Conexion> conexion_{this};
    Usa<ConfigJuego> configJuego_{this};
    Usa<Descarga> descarga_{this};
    Usa<Efectos> efectos_{this};
    Usa<Jugadores> jugadores_{this};
    Usa<Ocultos> ocultos_{this};
    Usa<TamanoJuego> tamanoJuego_{this};
    Usa<Ventana> ventana_{this};

    Tope cambiosEscala_{3};
    Cadencia cacheMirado_{500};
    Cadencia jugMirado_{500};
    Cadencia conexionMirada_{1000};
};

} // namespace launcher
