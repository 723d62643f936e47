#pragma once

#include "launcher/base/Funcion.h"

#include <QMap>

namespace rt {
class DisplayObject;
} // namespace rt

namespace launcher {

/// Checks that the game's bars sit where the logical size puts them, and lays it out again when they don't.
class RedSeguridad final : public Funcion {
public:
    void revisarDesborde(bool corregir = true);
    /// The game's visible main bars, by short name.
    QMap<QString, Ref<rt::DisplayObject>> buscarBarras() const;
    int desbordes() const { return desbordes_; }

private:
    int desbordes_ = 0;
};

} // namespace launcher
