#pragma once

#include "launcher/base/Funcion.h"

#include <QRectF>

namespace launcher {

class BarraTexto;

/// Follows the soft keyboard for the text bar, and gives the native field up when no keyboard comes for it.
class VigiaTeclado final : public Funcion {
public:
    /// The bar is opening with a native field.
    void vigilarTeclado();
    /// That field's keyboard was shown or hidden.
    void editorTeclado(bool abierto);
    /// The keyboard's upper edge on the logical stage; the stage's lower edge when there is none.
    double bordeTeclado() const;

    int sinTeclado() const { return sinTeclado_; }
    int reintentosTeclado() const { return reintentosTeclado_; }

private:
    /// Empty when it cannot be read.
    QRectF zonaTeclado() const;
    bool sigueSinTeclado(int apertura) const;
    void pasarACaja();

    Usa<BarraTexto> barra_{this};

    bool tecladoSubio_ = false;
    int sinTeclado_ = 0;
    int reintentosTeclado_ = 0;
};

} // namespace launcher
