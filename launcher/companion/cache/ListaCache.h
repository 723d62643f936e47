#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace launcher {

/// The web service's list of the game files that may be kept on the phone.
struct ListaCache {
    struct Entrada {
        /// What follows the resource base in the address by which the game asks for the file.
        QString rel;
        QString md5;
        /// 0 when it is not known.
        double size = 0;
        /// What follows the resource base in the address from which the file is downloaded ahead.
        QString path;
    };

    QString version;
    std::vector<Entrada> entradas;
};

/// The cache never holds more than 60,000 files, so a list of many more is damaged.
inline constexpr int MAX_ENTRADAS_LISTA = 100'000;

/// Nothing for a wrong header. Throws when the bytes do not inflate or grow beyond any list's size, and for a
/// list of more entries than the bound or with a line of more fields than an entry has.
std::optional<ListaCache> leerLista(const QByteArray& comprimida);

} // namespace launcher
