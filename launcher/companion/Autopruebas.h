#pragma once

#include "launcher/base/Funcion.h"

#include <QStringList>

namespace launcher {

/// The scripts that drive the app on a test bench.
class Autopruebas final : public Funcion {
public:
    /// Takes the lines of the package's self-test file, once the option words are known.
    void empezar(const QStringList& lineas);
};

} // namespace launcher
