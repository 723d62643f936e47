#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class CopiaLoading;
class EnvioDiag;

/// What became of the previous run: it keeps that run's journal when it ended badly.
class VezAnterior final : public Funcion {
public:
    /// The reasons of the reports that send such a journal.
    static constexpr const char* SESION_ANTERIOR = "sesion-anterior";
    static constexpr const char* CIERRE_INESPERADO = "cierre-inesperado";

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
    /// A report of that reason has reached the service, over either channel.
    void llegoInforme(const QString& motivo);

private:
    /// Keeps the end of the journal for the report of that reason; false for a reason that sends none.
    bool tomar(const QString& motivo, const QString& diario);

    Usa<CopiaLoading> copiaLoading_{this};
    Usa<EnvioDiag> envioDiag_{this};

    QString diagAnterior_;
    QString cierreAnterior_;
    bool anteriorEnviado_ = false;
    /// The reason of the report that the kept journal still waits for; empty when it waits for none.
    QString motivoDebido_;
};

} // namespace launcher
