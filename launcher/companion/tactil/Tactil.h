#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

#include <optional>

namespace rt {
class DisplayObject;
class MouseEvent;
} // namespace rt

namespace launcher {

class Arrastre;
class BarraTexto;
class DobleToque;
class Minijuegos;
class Sinteticos;
class ToqueAsistido;
class VentanasJuego;

/// Adapts a game made for a mouse to fingers. It sees every touch before the game does, and hands it to the
/// assisted tap, the drag or the double tap of `tactil/`.
class Tactil final : public Funcion {
public:
    /// The stage's capture listeners.
    void tactilDown(rt::MouseEvent& evento);
    void tactilMove(rt::MouseEvent& evento);
    void tactilUp(rt::MouseEvent& evento);
    void tactilClic(rt::MouseEvent& evento);
    /// For the double clicks that the runtime makes itself, each in place of a click.
    void tactilDoble(rt::MouseEvent& evento);

    /// Ends any drag, inertia and assisted press.
    void soltarArrastre();
    /// The touch that is ending was no tap: swallows the click that follows it.
    void suprimirClic() { suprimirClic_ = now(); }
    /// The mouse-up at hand is no lifted finger: a second one has come down, or the system took the touch.
    bool toqueInterrumpido() const;

    /// In logical units, which depend on the scale of the moment.
    double umbralArrastre() const;
    double radioAsistido() const;
    /// How far apart, on either axis, two touches may be and still mean the same place.
    double derivaTolerada() const;

    /// Where the finger last came down, and how long ago it did so or dragged.
    QPointF dedo() const { return dedo_; }
    Millis desdeUltimoToque() const;

    /// The counters of everything to do with touch and typing, on one line.
    QString textoTactil() const;

private:
    bool tragarClic(rt::MouseEvent& evento);
    void apuntarToqueDePrueba(const rt::MouseEvent& evento, rt::DisplayObject& tocado);

    Usa<Arrastre> arrastre_{this};
    Usa<BarraTexto> barraTexto_{this};
    Usa<DobleToque> dobleToque_{this};
    Usa<Minijuegos> minijuegos_{this};
    Usa<Sinteticos> sinteticos_{this};
    Usa<ToqueAsistido> asistido_{this};
    Usa<VentanasJuego> ventanasJuego_{this};

    QPointF dedo_{-1, -1};
    std::optional<Millis> suprimirClic_;
};

} // namespace launcher
