#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/core/Callback.h"

#include <QStringList>

#include <array>
#include <functional>

namespace launcher {

class Archivos;
class Marcha;

/// The one word that tells the next start how this run ended.
enum class Estado { Inicio, Cargando, CargandoCopia, Ok, Fondo, Salida, Reinicio };

/// The journal of the run, in memory and on file, and the run state beside it.
class Registro final : public Pieza {
public:
    static constexpr int MAX_LINEAS = 600;
    /// The reasons of the reports that carry a kept journal.
    static constexpr std::array<const char*, 2> MOTIVOS_DEBIDOS{"sesion-anterior", "cierre-inesperado"};

    /// What the previous run left behind.
    struct Restos {
        std::optional<Estado> estado;
        QString diario;
    };

    /// The journal of a run that ended badly, kept on file until its report is settled.
    struct Debido {
        /// The reason of its report.
        QString motivo;
        /// The tries of that report that left it owed: it failed in the network, or the service asked for a
        /// pause.
        int intentos = 0;
        /// The end of the journal, which the report carries.
        QString diario;

        friend bool operator==(const Debido&, const Debido&) = default;
    };

    /// Appends one time-stamped entry. Its text keeps its line feeds, but every line after its first begins
    /// with white space, so that only the first reads as stamped. An error line goes to the file at once.
    void paso(const QString& texto, bool esError = false);
    void volcarRegistro();
    /// Flushes what is pending, at most once a second.
    void volcarSiToca();
    /// A state that has the next start report this run is written only after the journal has been flushed.
    void marcarEstado(Estado estado);

    Restos leerRestos() const;
    /// The kept journals, oldest first. A list in the form of an earlier build, which kept one journal in
    /// diag_anterior.txt and its reason here, is written anew in this form at once, before the start may
    /// replace diag_anterior.txt.
    QList<Debido> leerDebidos();
    /// Replaces the whole list in one write, so that a kill leaves either the old list or the new one.
    void guardarDebidos(const QList<Debido>& debidos);
    /// The copy of the previous run's whole journal.
    void copiarAnterior(const QString& diario);
    /// Empties the journal file and writes the first run state.
    void empezarDeCero();

    /// The file's form of the kept journals, and what a file gives back: nothing that is not in one of the
    /// two forms, nor of another reason. `anterior` reads the journal that the form of an earlier build
    /// points to.
    static QString formaDeDebidos(const QList<Debido>& debidos);
    static QList<Debido> debidosDe(const QString& archivo, const std::function<QString()>& anterior);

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
