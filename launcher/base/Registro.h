#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/core/Callback.h"

#include <QStringList>

#include <array>

namespace launcher {

class Archivos;
class Marcha;

/// The one word that tells the next start how this run ended.
enum class Estado { Inicio, Cargando, CargandoCopia, Ok, Fondo, Salida, Reinicio };

/// The journal of the run, in memory and on file, and the run state beside it.
class Registro final : public Pieza {
public:
    static constexpr int MAX_LINEAS = 600;

    /// What the previous run left behind.
    struct Restos {
        std::optional<Estado> estado;
        QString diario;
        /// A journal kept by an earlier start whose report has not arrived yet, and that report's reason.
        QString diarioDebido;
        QString motivoDebido;
    };

    /// Appends one time-stamped line. An error line goes to the file at once.
    void paso(const QString& texto, bool esError = false);
    void volcarRegistro();
    /// Flushes what is pending, at most once a second.
    void volcarSiToca();
    void marcarEstado(Estado estado);

    Restos leerRestos() const;
    /// Keeps the journal of a run that ended badly; with a reason, until the report of that reason arrives.
    void conservarAnterior(const QString& diario, const QString& motivoDebido);
    /// The kept journal's report has arrived. The journal itself stays.
    void saldarAnterior();
    /// Empties the journal file and writes the first run state.
    void empezarDeCero();

    /// Called with the text of every new line. It must not write to the journal.
    void alEscribir(rt::Callback<void(const QString&)> oyente) { oyentes_.push_back(std::move(oyente)); }

    const QStringList& diagLineas() const { return diagLineas_; }
    const QString& ultimoPaso() const { return ultimoPaso_; }
    const QString& penultimoPaso() const { return penultimoPaso_; }
    int errores() const { return errores_; }
    const QString& primerError() const { return primerError_; }

private:
    void sever() override { oyentes_.clear(); }

    Usa<Archivos> archivos_{this};
    Usa<Marcha> marcha_{this};

    QStringList diagLineas_;
    QString diagPendiente_;
    Millis diagVolcado_ = 0;
    QString ultimoPaso_;
    QString penultimoPaso_;
    int errores_ = 0;
    QString primerError_;
    std::vector<rt::Callback<void(const QString&)>> oyentes_;
};

} // namespace launcher

template <>
struct rt::EnumNames<launcher::Estado> {
    static constexpr std::array names{"inicio", "cargando", "cargando-copia", "ok",
                                      "fondo",  "salida",   "reinicio"};
};
