#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class MouseEvent;
} // namespace rt

namespace launcher {

/// Adapts a game made for a mouse to fingers: assisted taps, drag-to-scroll and double taps.
class Tactil final : public Funcion {
public:
    /// The stage's capture listeners.
    void tactilDown(rt::MouseEvent& evento);
    void tactilMove(rt::MouseEvent& evento);
    void tactilUp(rt::MouseEvent& evento);
    void tactilClic(rt::MouseEvent& evento);

    /// Ends any drag, inertia and assisted press.
    void soltarArrastre();
    /// The release that has just happened was not a tap: the click that follows it is swallowed.
    void suprimirClic() { suprimirClic_ = now(); }
    double umbralArrastre() const;
    double radioAsistido() const;
    /// The counters of everything to do with touch and typing, on one line.
    QString textoTactil() const;

    void olvidarPartida() override;

private:
    std::optional<Millis> suprimirClic_;
};

} // namespace launcher
