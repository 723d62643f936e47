#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace launcher {

/// A file of the list.
struct EntradaLista {
    /// The address key under which the game looks the file up: the resource base in lower case, then `rel`.
    /// Until the list meets a game, only `rel`.
    QString clave;
    QString md5;
    /// 0 when it is not known.
    double size = 0;
};

} // namespace launcher

// Grows in place, without a copy of every entry beside the old ones.
Q_DECLARE_TYPEINFO(launcher::EntradaLista, Q_RELOCATABLE_TYPE);

namespace launcher {

/// The web service's list of the game files that may be kept on the phone. Copies share their entries, and
/// each entry's key is the one text that the game's table of versions and the pre-download's queue use too,
/// so that a list costs about what its text does however often it is held.
struct ListaCache {
    using Entrada = EntradaLista;

    QString version;
    QList<Entrada> entradas;

    /// What follows the resource base in the address by which the game asks for the file.
    QStringView rel(const Entrada& entrada) const { return QStringView(entrada.clave).sliced(base_.size()); }
    /// What follows the resource base in the address from which the entry at that place is downloaded ahead.
    QString path(qsizetype posicion) const;
    /// The last entry is downloaded from there rather than from its `rel`.
    void ponerPath(QString path);
    /// Gives every key that base; nothing changes when they have it already.
    void ponerBase(const QString& base);
    /// Gives back what growing left over.
    void ajustar();

private:
    QString base_;
    /// Most entries are downloaded from their `rel`: only the others have a path here, by their place.
    std::vector<std::pair<qsizetype, QString>> paths_;
};

/// The cache never holds more than 60,000 files, so a list of many more is damaged.
inline constexpr int MAX_ENTRADAS_LISTA = 100'000;
/// Longer paths and names than a file system takes: no game has such files.
inline constexpr int MAX_RUTA = 4096;
inline constexpr int MAX_NOMBRE = 255;
/// A hash or a date, with room to spare.
inline constexpr int MAX_VERSION = 128;

/// Nothing for a wrong header. Throws when the bytes do not inflate or grow beyond any list's size, and for a
/// list of more entries than the bound, with a line of more fields than an entry has, with a path longer than
/// a file system takes or with a version longer than any the service gives.
std::optional<ListaCache> leerLista(const QByteArray& comprimida);

} // namespace launcher
