#pragma once

#include "launcher/base/Funcion.h"

#include <QJsonValue>

namespace launcher {

/// Offers a restart, or makes one, before the system kills the app for its memory.
class VigiaMemoria final : public Funcion {
public:
    /// Takes the `memoria` member of a ticket or of the release manifest.
    void umbralesMemoria(const QJsonValue& umbrales, const QString& deDonde);
    void vigilarMemoria();

    void setMemAvisoMb(double megas) { memAvisoMb_ = megas; }
    void setMemReinicioMb(double megas) { memReinicioMb_ = megas; }

    void olvidarPartida() override;

private:
    double memAvisoMb_ = 900;
    double memReinicioMb_ = 1200;
};

} // namespace launcher
