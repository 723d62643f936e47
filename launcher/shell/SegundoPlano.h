/*
 * Keeps the volume and frame rate from before the background, so that `despertar` can undo what
 * `adormecer` did. The two public handlers are a pair around `marcha().enSegundoPlano`.
 */
#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class BarraTexto;
class CacheRecursos;
class CalidadGrafica;
class Conexion;
class EnvioDiag;
class Iconos;
class InformePantalla;
class MonitorCuadros;
class PanelOpciones;
class Tactil;
class Ventana;

// Also the rate to fall back on when the saved one is no higher than the background's.
inline constexpr double FPS_NORMAL = 30;

/// The passage to the background, and back.
class SegundoPlano final : public Funcion {
public:
    void alDesactivar();
    void alActivar();

private:
    void adormecer();
    void despertar();
    void retomarLoAplazado();

    Usa<BarraTexto> barraTexto_{this};
    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<Conexion> conexion_{this};
    Usa<EnvioDiag> envioDiag_{this};
    Usa<Iconos> iconos_{this};
    Usa<InformePantalla> informePantalla_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<PanelOpciones> panelOpciones_{this};
    Usa<Tactil> tactil_{this};
    Usa<Ventana> ventana_{this};

    // Written only by `adormecer`; if reading the volume fails there, the earlier value stays.
    double sonidoAntes_ = 1;
    double fpsAntes_ = FPS_NORMAL;
};

} // namespace launcher
