#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Shows the diagnostic report, to be sent, copied, saved or mailed. Its layer is `capaDiag`.
class PanelDiag final : public Funcion {
public:
    void abrirDiag();
    /// Both do nothing while it is closed. The journal refreshes it after every line.
    void refrescarDiag(bool alFinal);
    void cerrarDiag();
};

} // namespace launcher
