#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Event;
class MouseEvent;
} // namespace rt

namespace launcher {

/// Makes the game's timed mini-games playable by touch. The arrow pad's layer is `capaQte`.
class Minijuegos final : public Funcion {
public:
    /// The stage's capture listeners, for added objects and for presses.
    void vigilarMinijuegos(rt::Event& evento);
    void golpeTopo(rt::MouseEvent& evento);

    /// Both do nothing while there is no pad.
    void colocarFlechas();
    void quitarFlechas();

    void olvidarPartida() override;
};

} // namespace launcher
