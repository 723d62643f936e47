#pragma once

#include "launcher/companion/pruebas/Guion.h"

namespace launcher {

/// "combfuego": starts a battle, waits for it to load, and uses a skill over and over.
class PruebaCombate final : public Guion {
public:
    void esperarCombFuego();

private:
    void pedirCombate();
    void usarFuego();
    bool combateCargado() const;
    void lanzarHabilidad();

    /// The uses that have succeeded.
    int cfUsos_ = 0;
    /// When the battle was asked for.
    Millis cfDesde_ = 0;
};

} // namespace launcher
