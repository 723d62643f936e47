#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>
#include <QSet>

#include <optional>

namespace rt {
class Class;
class DisplayObject;
class Event;
class MouseEvent;
} // namespace rt

namespace launcher {

class Flechas;
class Sinteticos;

/// Makes the game's timed mini-games playable by touch. The arrow pad's layer is `capaQte`.
class Minijuegos final : public Funcion {
public:
    /// The stage's capture listeners, for added objects and for presses.
    void vigilarMinijuegos(rt::Event& evento);
    void golpeTopo(rt::MouseEvent& evento);

    /// Both do nothing while there is no pad.
    void colocarFlechas();
    void quitarFlechas();

    int qteVistos() const { return qteVistos_.cuenta(); }
    int qteTeclas() const;
    int topoGolpes() const { return topoGolpes_.cuenta(); }

    void olvidarPartida() override;

private:
    /// Null while the game lacks the class, which is then looked for only now and again.
    Ref<rt::Class> claseMini(const QString& nombre);
    void ticFlechas();
    void moverMaza(const rt::DisplayObject& topos, QPointF punto);

    Usa<Flechas> flechas_{this};
    Usa<Sinteticos> sinteticos_{this};

    rt::Weak<rt::DisplayObject> qteActivo_;
    QSet<QString> encontradas_;
    std::optional<Millis> miniBuscado_;
    Tope qteVistos_{5};
    Tope topoGolpes_{3};
};

} // namespace launcher
