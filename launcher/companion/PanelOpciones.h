#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// The settings sheet beside the in-game bar. Its layer is `capaOpc`.
class PanelOpciones final : public Funcion {
public:
    /// Builds it anew when it is open.
    void abrirOpciones();
    /// Does nothing while it is closed.
    void cerrarOpciones();
};

} // namespace launcher
