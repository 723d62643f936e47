#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Restarts the whole app through the restart extension, and recognises the return.
class ReinicioApp final : public Funcion {
public:
    /// The self-test word with which a restart only writes its marker and exits.
    static constexpr const char* PRUEBA_SIN_EXTENSION = "sinextension";

    void leerReinicio();
    /// True when a restart is under way.
    bool reiniciarApp(const QString& motivo);

    /// Why the app restarted, when that was a moment ago; else empty.
    const QString& vueltaReinicio() const { return vueltaReinicio_; }
    /// In epoch milliseconds; 0 when there was none.
    double ultimoReinicio() const { return ultimoReinicio_; }

private:
    QString vueltaReinicio_;
    double ultimoReinicio_ = 0;
};

} // namespace launcher
