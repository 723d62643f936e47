#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Rescues, reports and offers to reload a battle that does not finish loading.
class CargaCombate final : public Funcion {
public:
    void vigilarCargaCombate();
    /// The last heartbeat found a battle loading.
    bool cargandoCombate() const { return combateDesde_.has_value(); }

    void olvidarPartida() override;

private:
    std::optional<Millis> combateDesde_;
};

} // namespace launcher
