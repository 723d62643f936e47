#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Geometria.h"

namespace rt {
class Event;
} // namespace rt

namespace launcher {

class InformePantalla;
class Maqueta;
class Resolucion;
class TamanoJuego;
class Zoom;

/// Measures the window, and derives the logical stage from it.
class Ventana final : public Funcion {
public:
    enum class Ocasion {
        Medida,
        /// The game is being told of the new size anyway.
        Resize,
        /// Something other than the size has changed.
        Forzada,
    };

    /// Starts the clock that measures for the rest of the run.
    void ponerReloj();
    void medirVentana(const QString& motivo);
    /// The window may be changing: measures after that wait, and often for a while.
    void medirLuego(const QString& motivo, Millis espera);
    void tecladoCerrado();
    /// Measures as if for the first time. The size stays when no measurement can be taken.
    void medirDeCero(const QString& motivo);

    void fijarReal(QSize ventana, const QString& motivo, Ocasion ocasion = Ocasion::Medida);
    /// Lays out again for the same window, once one is known.
    void reencuadrar(const QString& motivo);

    /// The stage's resize listeners.
    void filtroResize(rt::Event& evento);
    void alRedimensionar();

    /// The quality has been chosen: the next measurement that only finds the source rectangle is journalled.
    void olvidarAvisoCalidad() { calidadAvisada_.reiniciar(); }
    int mediciones() const { return mediciones_; }
    int cambiosVentana() const { return cambiosVentana_; }

private:
    void ticVentana();
    void avisoVentana() { ultimoAvisoVentana_ = now(); }
    bool sePuedeMedir() const;
    QSize leerSinEscala(const QString& motivo);
    void pedirConfirmacion(QSize ventana, const QString& motivo);
    Franjas franjaCamara(QSize ventana);
    void apuntarAdopcion(const QString& motivo, const Encuadre& antes) const;

    Usa<InformePantalla> informePantalla_{this};
    Usa<Maqueta> maqueta_{this};
    Usa<Resolucion> resolucion_{this};
    Usa<TamanoJuego> tamanoJuego_{this};
    Usa<Zoom> zoom_{this};
    Usa<Geometria> encuadre_{this};

    bool midiendo_ = false;
    std::optional<QSize> pendiente_;
    int ticsVentana_ = 0;
    Millis ultimoAvisoVentana_ = 0;
    QSize pantallaAntes_{0, 0};
    Tope redimensiones_{12};
    Tope calidadAvisada_{1};
    int mediciones_ = 0;
    int cambiosVentana_ = 0;
};

} // namespace launcher
