#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class PanelDiag;

/// The way for a report that HTTPS did not carry: plain TCP to the web service's policy port.
class CanalRespaldo final : public Funcion {
public:
    void enviar843(const QString& motivo, const QString& texto);

private:
    void alTerminar(bool aceptado, const QString& resultado);

    Usa<PanelDiag> panelDiag_{this};
};

} // namespace launcher
