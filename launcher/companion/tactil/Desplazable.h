#pragma once

#include "runtime/display/DisplayObject.h"

#include <memory>

namespace launcher {

class Juego;

inline const QString SCROLL_PANEL = "com.fennick.ui.controls.ScrollPanel";

/// Something of the game that a finger can scroll: a scroll panel or a long text.
class Desplazable {
public:
    virtual ~Desplazable() = default;

    /// Follows so much movement of the finger. False at its end; throws when the game's side fails.
    virtual bool mover(double dy) = 0;
    /// What the journal calls it.
    virtual QString nombre() const = 0;
};

/// How much taller a scroll panel's view port's content is than its visible part.
double recorrido(const rt::Value& vista);

/// What a touch on that object may drag; null for nothing. Throws when a panel cannot be read.
std::unique_ptr<Desplazable> buscarDesplazable(Juego& juego, rt::DisplayObject& tocado);

} // namespace launcher
