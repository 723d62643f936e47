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
    /// One report on its way.
    struct Envio {
        QString motivo;
        QString texto;
        /// The kept journal that it carries, if any.
        std::optional<int> deuda;
        /// Which of the player's own reports of the run it is; 0 for an automatic one.
        int manual = 0;
    };

    void aplazar(const QString& motivo);
    /// The text of a kept journal's report is made of that journal.
    QString textoPara(const QString& motivo, const QString* diario) const;
    void alResponder(const Envio& envio, const Respuesta& respuesta);
    void porRespaldo(const Envio& envio);
    /// Tells the player in the panel how a report goes, unless a newer one of the player's is on the way.
    void avisar(const Envio& envio, const QString& mensaje, bool mal = false);

    Usa<CanalRespaldo> canalRespaldo_{this};
    Usa<InformeDiag> informeDiag_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<VezAnterior> vezAnterior_{this};

    QStringList diagAplazados_;
    /// The player's own reports of the run so far.
    int manuales_ = 0;
};

} // namespace launcher
