#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

#include <memory>

namespace rt {
class DisplayObject;
}

namespace launcher {

class Desplazable;
class Tactil;

/// Scrolls the game's panels and texts with a vertical drag, and lets them run on after a flick.
class Arrastre final : public Funcion {
public:
    /// Any touch-down. It stops a flick.
    void tocar();
    /// A touch-down that may become a drag.
    void preparar(QPointF punto, rt::DisplayObject& tocado);
    bool tieneDestino() const { return destino_ != nullptr; }
    /// True when the move is part of a drag, and so not for the game.
    bool seguir(QPointF punto);
    /// True when the touch was a drag.
    bool levantar();
    void soltar();

    /// When the finger last came down or dragged.
    Millis arrUltT() const { return arrUltT_; }
    int arrastres() const { return arrastres_.cuenta(); }
    void olvidarPartida() override { destino_ = nullptr; }

private:
    bool empezar(QPointF punto);
    bool juegoArrastrando() const;
    bool moverDesplazable(double dy);
    void inercia();
    void sever() override { destino_ = nullptr; }

    Usa<Tactil> tactil_{this};

    /// Shared, because scrolling runs the game's code, which may end the drag.
    std::shared_ptr<Desplazable> destino_;
    QPointF origen_;
    double arrUltY_ = 0;
    Millis arrUltT_ = 0;
    /// Logical units per nominal frame.
    double arrVel_ = 0;
    bool arrActivo_ = false;
    bool arrInercia_ = false;
    Tope arrastres_{5};
};

} // namespace launcher
