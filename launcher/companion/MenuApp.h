#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// The app menu. Its layer is `menu`.
class MenuApp final : public Funcion {
public:
    /// Builds it anew when it is open.
    void abrirMenu();
    /// Does nothing while it is closed.
    void cerrarMenu();
};

} // namespace launcher
