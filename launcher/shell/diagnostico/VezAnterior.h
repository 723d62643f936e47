#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Registro.h"

namespace launcher {

class CopiaLoading;
class EnvioDiag;

/// What became of the previous runs: it keeps the journal of each that ended badly until its report is
/// settled, and sends those reports, oldest first.
class VezAnterior final : public Funcion {
public:
    /// The reasons of the reports that send such a journal.
    static constexpr const char* SESION_ANTERIOR = Registro::MOTIVOS_DEBIDOS[0];
    static constexpr const char* CIERRE_INESPERADO = Registro::MOTIVOS_DEBIDOS[1];
    /// The journals kept at most: past it the oldest goes.
    static constexpr int MAX_DEBIDOS = 3;
    /// The tries that may fail in the network before a journal goes, one in each start at most.
    static constexpr int MAX_INTENTOS = 3;

    /// How a report of a kept journal ended.
    enum class Final {
        /// The web service accepted it.
        PorHttps,
        /// The web service itself refused it, with a status that sending it again would not change.
        Rechazado,
        /// The fallback channel took it.
        PorRespaldo,
        /// Neither channel took it, nor did the service refuse it: it stays owed.
        Fallido,
        /// The service asked for a pause: it stays owed, and the others wait for the next start.
        Pausa,
    };

    /// Reads what the previous runs left, and starts this run's files.
    void prepararRegistro();
    /// 3 s after start: the older journals' reports, then that of the last run when it never got its game
    /// started.
    void enviarAnterior();
    /// The report of the last run that ended abruptly while playing, once its time has come.
    void enviarCierre();

    /// The end of the last run's journal, when that run never got its game started; else empty.
    const QString& diagAnterior() const { return diagAnterior_; }
    /// The same, when it ended abruptly in the middle of play.
    const QString& cierreAnterior() const { return cierreAnterior_; }
    /// Whether the journal of a run before the last is still owed.
    bool debeAntiguos() const;

    /// `diagAnterior` has reached the web service.
    bool anteriorEnviado() const { return anteriorEnviado_; }
    void marcarEnviado() { anteriorEnviado_ = true; }

    /// The kept journal whose report of that reason is on its way.
    struct EnVuelo {
        int id;
        QString diario;
    };
    std::optional<EnVuelo> enVuelo(const QString& motivo) const;
    /// The end of that report; nothing when it has ended already.
    void terminoInforme(int id, Final final);

private:
    struct Deuda {
        int id;
        Registro::Debido debido;
        /// The journal of the last run.
        bool delUltimo = false;
        /// Its time has come.
        bool suelta = false;
    };

    /// Keeps the last run's journal, unless a start that died before emptying the journal file kept it.
    void deber(const QString& motivo, const QString& diario);
    void soltar(bool delUltimo, const QString& motivo);
    void enviarSiguiente();
    QList<Registro::Debido> debidos() const;

    Usa<CopiaLoading> copiaLoading_{this};
    Usa<EnvioDiag> envioDiag_{this};

    QString diagAnterior_;
    QString cierreAnterior_;
    bool anteriorEnviado_ = false;
    /// Oldest first, as on file.
    QList<Deuda> deudas_;
    int ultimoId_ = 0;
    /// Reports go one at a time, so that they arrive oldest first.
    std::optional<int> enVuelo_;
    /// The service asked for a pause: no more go in this run.
    bool pausa_ = false;
};

} // namespace launcher
