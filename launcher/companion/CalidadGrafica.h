#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Opciones.h"

namespace launcher {

/// Sets the render quality, and lowers it on a phone that needs it and whose owner never chose.
class CalidadGrafica final : public Funcion {
public:
    void aplicarCalidad(const QString& motivo);
    /// The player's choice in the panel: stored, applied, and the end of all automatic choice.
    void elegirCalidad(Calidad calidad);
    void calidadAutoPorPixeles();

    /// Whether the first minute's frame rate is being sampled.
    bool midiendo() const;
    void muestraCalidadAuto();
    void dejarDeMedir();
    /// Back from the background: the next samples say nothing about the phone.
    void saltarMuestras();

    void setFpsUmbral(double fps) { fpsUmbral_ = fps; }
    /// Nothing until a first minute has been measured.
    std::optional<double> fpsMinuto() const { return fpsMinuto_; }
    const QString& calAutoMotivo() const { return calAutoMotivo_; }

private:
    double fpsUmbral_ = 20;
    std::optional<double> fpsMinuto_;
    QString calAutoMotivo_;
};

} // namespace launcher
