#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class RedSeguridad;

/// Makes the game believe that the stage has the logical size.
class TamanoJuego final : public Funcion {
public:
    /// Writes the size into the framework, when it holds another.
    void fijarTamanoJuego();
    /// Makes the game lay itself out again.
    void remaquetar(const QString& motivo);
    int remaquetados() const { return remaquetados_; }

    void olvidarPartida() override { tamanoJuegoPuesto_ = false; }

private:
    void escribirTamano();

    Usa<RedSeguridad> redSeguridad_{this};

    bool tamanoJuegoPuesto_ = false;
    Tope avisosTamano_{5};
    int remaquetados_ = 0;
};

} // namespace launcher
