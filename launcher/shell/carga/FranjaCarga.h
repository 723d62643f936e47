#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class TextField;
} // namespace rt

namespace launcher {

class PanelDiag;

/// The strip at the foot of the screen while the game loads. Its layer is `capaCarga`.
class FranjaCarga final : public Funcion {
public:
    void mostrarCarga();
    void quitarCarga();
    void colocar();

    /// Both put the seconds of the load, and then the text, into the strip while there is one.
    void mostrarTexto(const QString& texto);
    void mostrarPaso(const QString& textoDelDiario);

private:
    bool esPrimeraCarga() const;

    Usa<PanelDiag> panelDiag_{this};
    Ref<rt::TextField> textoCarga_;
};

} // namespace launcher
