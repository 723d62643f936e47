/*
 * Declares a script with a single public entry, whose private steps follow one another through
 * delays. It keeps no progress in fields: that lives in the pending delays and in the look number
 * handed to `esperarPanel`.
 */
#pragma once

#include "launcher/base/Opciones.h"
#include "launcher/companion/pruebas/Guion.h"

namespace launcher {

class CalidadGrafica;
class Hud;
class MonitorCuadros;
class Ocultos;
class PanelOpciones;
class Ping;
class ResumenOpciones;
class Tactil;

/// "app108": the in-game bar, which the bench taps, the options panel, hidden game panels and the quality.
class PruebaApp108 final : public Guion {
public:
    void esperarPrueba108();

private:
    void pruebaApp108();
    // `vistazo` is the number of this look, counted from 1.
    void esperarPanel(int vistazo);
    // Reached once a run, whether the tap or the script opened the panel.
    void conElPanelAbierto();
    void probarOcultos();
    void probarCalidadYSitio();

    void ocultarTodo(bool ocultarlo);
    void pedirAlJuegoSusBarras();
    void ponerCalidad(Calidad calidad);
    QString objetivos() const;
    QString estadoOcultos() const;

    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<Hud> hud_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<Ocultos> ocultos_{this};
    Usa<PanelOpciones> panel_{this};
    Usa<Ping> ping_{this};
    Usa<ResumenOpciones> resumen_{this};
    Usa<Tactil> tactil_{this};
};

} // namespace launcher
