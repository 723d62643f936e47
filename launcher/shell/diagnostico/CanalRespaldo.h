#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class PanelDiag;

/// The way for a report that HTTPS did not carry: plain TCP to the web service's policy port.
class CanalRespaldo final : public Funcion {
public:
    /// `alAcabar` learns, once, whether the server took the report.
    void enviar843(const QString& motivo, const QString& texto, std::function<void(bool)> alAcabar = {});

private:
    /// Journals how a report ended, and tells the player in the panel.
    void alTerminar(bool aceptado, const QString& resultado);

    Usa<PanelDiag> panelDiag_{this};
};

} // namespace launcher
