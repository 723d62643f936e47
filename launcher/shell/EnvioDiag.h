#pragma once

#include "launcher/base/Funcion.h"

#include <QStringList>

namespace launcher {

/// Sends diagnostic reports to the web service, or over the fallback channel.
class EnvioDiag final : public Funcion {
public:
    void enviarDiagnostico(const QString& motivo, bool automatico);
    /// Reports that the previous run ended abruptly while playing.
    void enviarCierre();
    /// Hands over, and forgets, the reasons of the reports that were held in the background.
    QStringList tomarAplazados() { return std::exchange(diagAplazados_, {}); }

private:
    QStringList diagAplazados_;
};

} // namespace launcher
