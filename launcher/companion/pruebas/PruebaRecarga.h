#pragma once

#include "launcher/companion/pruebas/Guion.h"

namespace launcher {

class Recarga;

/// "recargar=": reloads the game for as long as the app runs, to show whether its memory grows.
class PruebaRecarga final : public Guion {
public:
    /// `pausa` is how long each game is left to run.
    void pruebaRecarga(Millis pausa);

private:
    void recargar();

    Usa<Recarga> recarga_{this};
};

} // namespace launcher
