#pragma once

#include "launcher/base/Funcion.h"

#include <QStringList>

namespace launcher {

class CanalRespaldo;
class InformeDiag;
class PanelDiag;
class VezAnterior;
struct Respuesta;

/// Sends diagnostic reports to the web service, or over the fallback channel.
class EnvioDiag final : public Funcion {
public:
    /// An automatic report waits while the app is in the background.
    void enviarDiagnostico(const QString& motivo, bool automatico);
    /// Reports that the previous run ended abruptly while playing.
    void enviarCierre();
    /// Hands over, and forgets, the reasons of the reports that were held in the background.
    QStringList tomarAplazados() { return std::exchange(diagAplazados_, {}); }

private:
    void aplazar(const QString& motivo);
    QString textoPara(const QString& motivo) const;
    void alResponder(const QString& motivo, const QString& texto, const Respuesta& respuesta);

    Usa<CanalRespaldo> canalRespaldo_{this};
    Usa<InformeDiag> informeDiag_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<VezAnterior> vezAnterior_{this};

    QStringList diagAplazados_;
};

} // namespace launcher
