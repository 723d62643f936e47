#pragma once

#include "launcher/base/Funcion.h"

#include <deque>

namespace launcher {

class AvisoCaida;
class Avisos;
class BarraTexto;
class CargaJuego;
class Conexion;
class MenuApp;
class Minijuegos;
class PanelOpciones;
class PantallaInicio;
class Partida;
class ReinicioApp;
class Ticket;
class Zoom;

/// Reloads the game: by restarting the whole app when that can be done, and else in place.
class Recarga final : public Funcion {
public:
    /// A reason with the word "botón" in it is the player's own wish, which is never rationed.
    void recargarJuego(const QString& motivo);
    /// Those made in place in this run.
    int recargas() const { return recargas_; }

private:
    bool reinicioEnMarcha(const QString& motivo, bool porBoton);
    void recargarEnSitio(const QString& motivo);
    void cerrarCapas();
    int vaciarStage();
    void liberarMemoria();

    Usa<AvisoCaida> avisoCaida_{this};
    Usa<Avisos> avisos_{this};
    Usa<BarraTexto> barraTexto_{this};
    Usa<CargaJuego> cargaJuego_{this};
    Usa<Conexion> conexion_{this};
    Usa<MenuApp> menuApp_{this};
    Usa<Minijuegos> minijuegos_{this};
    Usa<PanelOpciones> panelOpciones_{this};
    Usa<PantallaInicio> pantallaInicio_{this};
    Usa<Partida> partida_{this};
    Usa<ReinicioApp> reinicioApp_{this};
    Usa<Ticket> ticket_{this};
    Usa<Zoom> zoom_{this};

    int recargas_ = 0;
    std::deque<Millis> recargasHoras_;
};

} // namespace launcher
