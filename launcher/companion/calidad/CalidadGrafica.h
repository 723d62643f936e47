#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Opciones.h"

namespace launcher {

class Hud;
class InformePantalla;
class MonitorCuadros;
class Resolucion;
class Ventana;

/// Sets the render quality, and lowers it on a phone that needs it and whose owner never chose.
class CalidadGrafica final : public Funcion {
public:
    void aplicarCalidad(const QString& motivo);
    /// The player's choice in the panel: stored, applied, and the end of all automatic choice.
    void elegirCalidad(Calidad calidad);
    void calidadAutoPorPixeles();

    /// Whether the first minute's frame rate is being sampled.
    bool midiendo() const { return medicion_.has_value(); }
    void muestraCalidadAuto();
    void dejarDeMedir() { medicion_.reset(); }
    /// Back from the background: the next samples say nothing about the phone.
    void saltarMuestras();

    void setFpsUmbral(double fps) { fpsUmbral_ = fps; }
    /// Nothing until a first minute has been measured.
    std::optional<double> fpsMinuto() const { return fpsMinuto_; }
    const QString& calAutoMotivo() const { return calAutoMotivo_; }

private:
    /// The one-second frame rates of the first minute, so far.
    struct Medicion {
        int porSaltar = 0;
        int muestras = 0;
        double suma = 0;
    };

    void juzgarMinuto(double fps);
    /// Stores low quality as the app's own choice. It is for the caller to apply it.
    void ponerCalidadAuto(const QString& motivo);

    Usa<Hud> hud_{this};
    Usa<InformePantalla> informePantalla_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<Resolucion> resolucion_{this};
    Usa<Ventana> ventana_{this};

    std::optional<Medicion> medicion_;
    double fpsUmbral_ = 20;
    std::optional<double> fpsMinuto_;
    QString calAutoMotivo_;
};

} // namespace launcher
