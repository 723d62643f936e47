#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class PanelDiag;
class VezAnterior;

/// The way for a report that HTTPS did not carry: plain TCP to the web service's policy port.
class CanalRespaldo final : public Funcion {
public:
    void enviar843(const QString& motivo, const QString& texto);
    /// Journals how a report ended, and tells the player in the panel.
    void alTerminar(const QString& motivo, bool aceptado, const QString& resultado);

private:
    Usa<PanelDiag> panelDiag_{this};
    Usa<VezAnterior> vezAnterior_{this};
};

} // namespace launcher
