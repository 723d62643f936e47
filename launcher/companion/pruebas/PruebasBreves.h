#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/input/NativeTextField.h"

namespace launcher {

class RedSeguridad;
class Resolucion;
class SegundoPlano;

/// The self-tests of one or two steps.
class PruebasBreves final : public Funcion {
public:
    /// "sttest": a native text field that stays on the screen.
    void mostrarCampoNativo();
    /// "descolocar": gives the layout's safety net something to mend.
    void descolocarChat();
    /// "fondo": to the background, and back.
    void pasarPorElFondo();
    /// "camara=": keeps the camera's strip free for a while.
    void liberarCamara();

private:
    QString sonidoYRitmo() const;

    Usa<RedSeguridad> redSeguridad_{this};
    Usa<Resolucion> resolucion_{this};
    Usa<SegundoPlano> segundoPlano_{this};

    Ref<rt::NativeTextField> campoNativo_;
};

} // namespace launcher
