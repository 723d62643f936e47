#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Combate;

/// Keeps the game's music from taking bandwidth during a battle load, or while it is switched off.
class AhorroMusica final : public Funcion {
public:
    void ahorroMusica();

private:
    void revisar(const Value& sonido);

    Usa<Combate> combate_{this};

    bool musicaCombateParada_ = false;
    bool musicaApagadaVista_ = false;
    Tope musicaParadas_{5};
};

} // namespace launcher
