#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Four arrow keys on the screen, in the layer `capaQte`.
class Flechas final : public Funcion {
public:
    void mostrar();
    /// Does nothing before the pad is first shown.
    void colocar();
    void quitar();

    int qteTeclas() const { return qteTeclas_; }
    /// Caps the error lines of all the help with mini-games.
    Tope& miniErrores() { return miniErrores_; }

private:
    struct Flecha;

    double tamFlecha() const;
    Ref<rt::Sprite> construirMando();
    Ref<rt::Sprite> botonFlecha(double lado, const Flecha& flecha);
    void pulsarFlecha(int codigo);

    /// Built once, with the button size of that moment.
    Ref<rt::Sprite> mando_;
    int qteTeclas_ = 0;
    Tope miniErrores_{5};
};

} // namespace launcher
