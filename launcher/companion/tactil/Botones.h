#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/display/InteractiveObject.h"

namespace launcher {

/// Knows what counts as a button of the game, and finds the one that a tap has just missed.
class Botones final : public Funcion {
public:
    /// The nearest button within `radio` of the point. None when what was touched takes touches itself.
    Ref<rt::DisplayObject> buscarBotonCerca(QPointF punto, rt::DisplayObject& tocado, double radio) const;

private:
    bool esBoton(const Ref<rt::DisplayObject>& objeto) const;
    bool esVentana(const Ref<rt::DisplayObject>& objeto) const;
    /// Listens to the mouse only to keep the windows in order, which is no reason to leave a tap to it.
    bool esFondo(const Ref<rt::DisplayObject>& objeto) const;
    bool esTocable(rt::DisplayObject& tocado) const;
    Ref<rt::DisplayObject> botonDe(const Ref<rt::DisplayObject>& objeto) const;
    /// Whom a tap at the point would reach; none under one of the launcher's layers.
    Ref<rt::InteractiveObject> objetoTocable(QPointF punto) const;
};

} // namespace launcher
