#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// The options, and the figures that go with them, on one line for the screen report.
class ResumenOpciones final : public Funcion {
public:
    QString textoOpciones(bool sinMedidas = false) const;
};

} // namespace launcher
