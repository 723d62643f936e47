#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

namespace rt {
class DisplayObject;
}

namespace launcher {

/// Sends the launcher's own mouse events, and lets its listeners tell them from real touches.
class Sinteticos final : public Funcion {
public:
    /// `punto` is in the stage's coordinates.
    void despachar(rt::DisplayObject& objeto, const QString& tipo, QPointF punto);
    /// One of them is being dispatched.
    bool sintetico() const { return sintetico_; }

private:
    bool sintetico_ = false;
};

} // namespace launcher
