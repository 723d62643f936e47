#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

namespace rt {
class DisplayObject;
}

namespace launcher {

class Botones;
class Sinteticos;
class Tactil;

/// Turns a tap that lands beside a small button into a press and a click on that button.
class ToqueAsistido final : public Funcion {
public:
    /// True when the touch has been taken for a button near it.
    bool pulsar(QPointF punto, rt::DisplayObject& tocado);
    bool pulsado() const { return static_cast<bool>(asistido_); }
    /// Lets the held button go, with a click unless the finger has wandered off or was interrupted.
    void levantar(QPointF punto);
    void cancelar() { asistido_ = nullptr; }

    int asistidos() const { return asistidos_.cuenta(); }
    void olvidarPartida() override { cancelar(); }

private:
    bool activo() const;
    void apuntar(const rt::DisplayObject& boton, const QRectF& zona);

    Usa<Botones> botones_{this};
    Usa<Sinteticos> sinteticos_{this};
    Usa<Tactil> tactil_{this};

    Ref<rt::DisplayObject> asistido_;
    QPointF toque_;
    Tope asistidos_{12};
};

} // namespace launcher
