#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Opciones.h"

#include <map>

namespace launcher {

class CalidadGrafica;
class Espaciado;
class Hud;

/// Counts the frames, and measures their rate and the stalls between them.
class MonitorCuadros final : public Funcion {
public:
    /// The one-second rates that were measured under one quality, once a game had started.
    struct Muestras {
        double suma = 0;
        int n = 0;
    };

    void alCuadro();
    /// Time away is no stall, and counts towards no rate.
    void empezarDeNuevo();

    int cuadrosVistos() const { return cuadrosVistos_; }
    /// That of the last whole second; 0 before the first.
    double fpsActual() const { return fpsActual_; }
    const std::map<Calidad, Muestras>& fpsPorCalidad() const { return fpsPorCalidad_; }
    Millis maxBloqueo() const { return maxBloqueo_; }
    QString textoBloqueo() const;

private:
    void medirRitmo();
    void medirHueco(Millis hueco);
    void apuntarBloqueo(Millis hueco) const;

    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<Espaciado> espaciado_{this};
    Usa<Hud> hud_{this};

    int cuadrosVistos_ = 0;
    std::optional<Millis> ultimoCuadro_;
    Millis maxBloqueo_ = 0;
    int maxBloqueoEn_ = 0;
    int bloqueos1s_ = 0;
    int bloqueos5s_ = 0;
    int fpsCuadros_ = 0;
    std::optional<Millis> fpsDesde_;
    double fpsActual_ = 0;
    std::map<Calidad, Muestras> fpsPorCalidad_;
};

} // namespace launcher
