#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class CacheRecursos;
class CalidadGrafica;
class Descarga;
class MonitorCuadros;
class MusicaAuto;
class Ping;
class Resolucion;

/// The options, and the figures that go with them, on one line for the screen report.
class ResumenOpciones final : public Funcion {
public:
    /// `sinMedidas` leaves out the figures that keep moving, so that two summaries can be compared.
    QString textoOpciones(bool sinMedidas = false) const;

private:
    QString textoImagen() const;
    QString textoInterfaz() const;
    QString textoMedidas() const;

    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<Descarga> descarga_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<MusicaAuto> musicaAuto_{this};
    Usa<Ping> ping_{this};
    Usa<Resolucion> resolucion_{this};
};

} // namespace launcher
