#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class DisplayObject;
} // namespace rt

namespace launcher {

/// The launcher cannot ask the game whether it runs, so it looks: at the display tree and at the screen.
class Vistazo final : public Funcion {
public:
    static constexpr int MAX_OBJETOS = 5000;

    /// The display objects outside the launcher's layers, up to the limit.
    int contar() const;
    /// The share of the screen that is not black, from 0 to 1; nothing when the stage cannot be drawn.
    std::optional<double> noNegro();

private:
    int contar(const rt::DisplayObject& objeto, int cuenta) const;
    double muestrear() const;

    bool capturaFallo_ = false;
};

} // namespace launcher
