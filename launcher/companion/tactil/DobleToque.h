#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

namespace rt {
class DisplayObject;
}

namespace launcher {

class Sinteticos;
class Tactil;

/// Makes a double click of two taps that are too slow or too far apart for the runtime to do so.
class DobleToque final : public Funcion {
public:
    /// True when the click was the second of a pair, and a double click has been sent in its place.
    bool emparejar(QPointF punto, rt::DisplayObject& tocado);
    /// For a double click of the runtime's. False when its first tap never reached the game as a click: a
    /// click has then been sent in its place.
    bool admitirDoble(QPointF punto, rt::DisplayObject& tocado);

    int doblesSinteticos() const { return doblesSinteticos_.cuenta(); }
    void olvidarPartida() override { cerrarPareja(); }

private:
    void abrirPareja(const Ref<rt::DisplayObject>& receptor, QPointF punto);
    void cerrarPareja() { ultClicObj_ = nullptr; }

    Usa<Sinteticos> sinteticos_{this};
    Usa<Tactil> tactil_{this};

    rt::Weak<rt::DisplayObject> ultClicObj_;
    Millis ultClicT_ = 0;
    QPointF ultClic_;
    Tope doblesSinteticos_{5};
};

} // namespace launcher
