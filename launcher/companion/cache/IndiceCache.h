#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/core/Dictionary.h"
#include "runtime/storage/DiskWriter.h"

#include <QHash>
#include <QSet>

namespace launcher {

class CacheJuego;
class CarpetaCache;

/// The launcher's own record of the listed files that the game's file cache holds, by their `rel`.
class IndiceCache final : public Pieza {
public:
    struct Ficha {
        double bytes = 0;
        /// Unix time in seconds.
        qint64 uso = 0;
        QString md5;

        bool operator==(const Ficha&) const = default;
    };

    /// A file that the pre-download stored, at `ahora` in Unix seconds. It counts as used 30 days before,
    /// so that trimming reaches it before the files that the game has used.
    static Ficha deDescarga(double bytes, const QString& md5, qint64 ahora);

    /// Once in a run. A damaged file reads as empty.
    void cargarIndice();
    /// For each game, as soon as its index and resource base are known: drops the records of the files that
    /// the game's index in storage does not hold, as a run killed between the writes of the two indexes
    /// leaves them, or as the game's own rules removed them. Answers how many went.
    int conservarLosDelJuego();
    /// Writes only what has been loaded and has changed, and of the records only those of files that the
    /// game's index in storage holds: the rest wait for a later write. True when the file holds all the
    /// others by then.
    bool guardarIndice();

    const QHash<QString, Ficha>& fichas() const { return fichas_; }
    std::optional<Ficha> ficha(const QString& rel) const;
    void poner(const QString& rel, const Ficha& ficha);
    void quitar(const QString& rel);
    /// Counts as a change even when it was empty, so that a damaged file gets replaced.
    void vaciar();

    double cacheTotal() const { return cacheTotal_; }
    int cacheArchivos() const { return static_cast<int>(fichas_.size()); }
    /// Records removed in this run.
    int cacheQuitados() const { return cacheQuitados_; }
    bool cacheCambiado() const { return cacheCambiado_; }

private:
    /// Records as the file holds them, a few hundred to a block with their text joined, so that a write joins
    /// a few hundred texts however many records there are, and makes again only the blocks that changed.
    struct Bloque {
        QHash<QString, QByteArray> lineas;
        QByteArray texto;
        bool cambiado = false;
    };

    std::optional<Ref<rt::Dictionary>> juegoEnDisco() const;
    /// Sorts the records that wait for it into those that the game's index holds, which enter the blocks,
    /// and those that it lacks, which go on waiting and are answered.
    QSet<QString> comprobar(const rt::Dictionary::Entries& guardados);
    QSet<QString> faltanEn(const rt::Dictionary::Entries& guardados) const;
    QString claveDe(const QString& rel) const;
    void olvidar(const QString& rel);
    void ponerEnBloque(const QString& rel);
    void quitarDeBloque(const QString& rel);
    /// Joins the records again in the blocks that changed.
    void rehacerBloques();
    /// What the file holds, joined when it is written.
    rt::DiskWriter::Content texto();

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CarpetaCache> carpeta_{this};

    QHash<QString, Ficha> fichas_;
    double cacheTotal_ = 0;
    int cacheQuitados_ = 0;
    bool cargado_ = false;
    bool cacheCambiado_ = false;

    std::vector<Bloque> bloques_;
    /// The block of each record that the game's index in storage was found to hold.
    QHash<QString, std::size_t> bloqueDe_;
    /// Those added or changed since, which the file leaves out until that index is found to hold them.
    QSet<QString> porComprobar_;
    /// The resource base for which the records in the blocks were matched with the game's keys.
    std::optional<QString> baseComprobada_;
};

} // namespace launcher
