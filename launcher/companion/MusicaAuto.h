#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Switches the game's music off, once per account, on a phone whose quality the app had to lower.
class MusicaAuto final : public Funcion {
public:
    bool musicaSinTocar(int cuenta);
    /// "-" while nothing is known.
    const QString& musicaTxt() const { return musicaTxt_; }

private:
    QString musicaTxt_ = "-";
};

} // namespace launcher
