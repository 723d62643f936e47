#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// The way for a report that HTTPS did not carry: plain TCP to the web service's policy port.
class CanalRespaldo final : public Funcion {
public:
    /// Learns, once, whether the server took the report, and what the panel's status line says of it.
    using AlAcabar = std::function<void(bool aceptado, const QString& aviso)>;

    void enviar843(const QString& motivo, const QString& texto, AlAcabar alAcabar);

private:
    /// Journals how a report ended, and gives what the player is told.
    QString alTerminar(bool aceptado, const QString& resultado);
};

} // namespace launcher
