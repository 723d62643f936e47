#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class CopiaLoading;
class EnvioDiag;

/// What became of the previous run: it keeps that run's journal when it ended badly.
class VezAnterior final : public Funcion {
public:
    /// Reads what the previous run left, and starts this run's files.
    void prepararRegistro();
    void enviarAnterior();

    /// The end of the previous journal, when that run never got its game started; else empty.
    const QString& diagAnterior() const { return diagAnterior_; }
    /// The same, when it ended abruptly in the middle of play.
    const QString& cierreAnterior() const { return cierreAnterior_; }

    /// `diagAnterior` has reached the web service.
    bool anteriorEnviado() const { return anteriorEnviado_; }
    void marcarEnviado() { anteriorEnviado_ = true; }

private:
    Usa<CopiaLoading> copiaLoading_{this};
    Usa<EnvioDiag> envioDiag_{this};

    QString diagAnterior_;
    QString cierreAnterior_;
    bool anteriorEnviado_ = false;
};

} // namespace launcher
