#pragma once

#include "launcher/companion/cache/TiraTextos.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace launcher {

/// The web service's list of the game files that may be kept on the phone. Its entries' texts lie in one
/// strip, and each entry is a small record of where they are, so that a list costs about what its text does
/// however many entries it has. The resource base is held once, and an entry's key is made when asked for.
class ListaCache {
public:
    QString version;

    qsizetype size() const { return entradas_.size(); }
    /// The address key under which the game looks the file up: the resource base in lower case, then `rel`.
    /// Until the list meets a game, only `rel`.
    QString clave(qsizetype posicion) const { return textos_.texto(relDe(posicion), base_); }
    /// What follows the resource base in the address by which the game asks for the file.
    QString rel(qsizetype posicion) const { return textos_.texto(relDe(posicion)); }
    bool relEmpiezaPor(qsizetype posicion, QLatin1StringView prefijo) const {
        return textos_.empiezaPor(relDe(posicion), prefijo);
    }
    QString md5(qsizetype posicion) const { return textos_.texto(md5De(posicion)); }
    /// 0 when it is not known.
    double tamano(qsizetype posicion) const { return entrada(posicion).tamano; }
    /// What follows the resource base in the address from which the entry at that place is downloaded ahead.
    QString path(qsizetype posicion) const;

    /// How the keys of two entries are ordered, as `QString::compare` orders them: below 0, 0 or above.
    int compararClaves(qsizetype una, qsizetype otra) const {
        return textos_.comparar(relDe(una), relDe(otra));
    }
    /// How the key of the entry is ordered against that one.
    int compararClave(qsizetype posicion, QStringView clave) const;

    /// Takes an entry, its texts in UTF-8.
    void anadir(QByteArrayView rel, QByteArrayView md5, double tamano);
    /// The last entry is downloaded from there rather than from its `rel`.
    void ponerPath(QByteArrayView path);
    /// Gives every key that base.
    void ponerBase(const QString& base) { base_ = base; }
    /// Gives back what growing left over.
    void ajustar();

private:
    /// An entry's `rel` lies in the strip just before its md5, and the md5 runs up to the next entry's `rel`.
    struct Entrada {
        std::uint32_t rel = 0;
        std::uint32_t md5 = 0;
        double tamano = 0;
    };

    const Entrada& entrada(qsizetype posicion) const { return entradas_.at(posicion); }
    TiraTextos::Trozo relDe(qsizetype posicion) const {
        const Entrada& de = entrada(posicion);
        return {de.rel, de.md5 - de.rel};
    }
    TiraTextos::Trozo md5De(qsizetype posicion) const;

    TiraTextos textos_;
    QList<Entrada> entradas_;
    QString base_;
    /// Most entries are downloaded from their `rel`: only the others have a path here, by their place.
    TiraTextos textosPaths_;
    std::vector<std::pair<qsizetype, TiraTextos::Trozo>> paths_;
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
