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
    /// Reports that the last run ended abruptly while playing.
    void enviarCierre();
    /// Hands over, and forgets, the reasons of the reports that were held in the background.
    QStringList tomarAplazados() { return std::exchange(diagAplazados_, {}); }

private:
    void aplazar(const QString& motivo);
    /// The text of a kept journal's report is made of that journal.
    QString textoPara(const QString& motivo, const QString* diario) const;
    /// `deuda` names the kept journal that the report carries, if any.
    void alResponder(const QString& motivo, const QString& texto, std::optional<int> deuda,
                     const Respuesta& respuesta);
    void porRespaldo(const QString& motivo, const QString& texto, std::optional<int> deuda);

    Usa<CanalRespaldo> canalRespaldo_{this};
    Usa<InformeDiag> informeDiag_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<VezAnterior> vezAnterior_{this};

    QStringList diagAplazados_;
};

} // namespace launcher
