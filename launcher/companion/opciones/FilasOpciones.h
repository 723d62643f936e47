#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class CacheRecursos;
class CalidadGrafica;
class Descarga;
class Efectos;
class HojaOpciones;
class Jugadores;
class Ocultos;
class Resolucion;

/// What the options panel offers: each row's words, its present value and who acts on a change.
class FilasOpciones final : public Funcion {
public:
    /// How many rows `llenar` adds.
    static constexpr int FILAS = 11;

    void llenar(HojaOpciones& hoja);
    /// A word on the quality in force, and one on the downloads.
    QString textoPie() const;

private:
    void ponerInterruptores(HojaOpciones& hoja);
    void ponerFilaCache(HojaOpciones& hoja);
    void cambiarHud(bool visible);
    void cambiarAlEnviar(bool cerrar);
    QString ayudaCalidad() const;
    QString notaEstado() const;

    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<Descarga> descarga_{this};
    Usa<Efectos> efectos_{this};
    Usa<Jugadores> jugadores_{this};
    Usa<Ocultos> ocultos_{this};
    Usa<Resolucion> resolucion_{this};
};

} // namespace launcher
