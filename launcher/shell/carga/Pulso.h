#pragma once

#include <optional>

namespace launcher {

/// A game that has come up shows at least so many display objects.
inline constexpr int OBJETOS_DE_UN_JUEGO = 300;

/// What one heartbeat saw.
struct Pulso {
    /// Since the game's movie was started.
    int segundos = 0;
    int objetos = 0;
    /// The share of the screen that is not black, when a sample was taken.
    std::optional<double> noNegro;
};

} // namespace launcher
