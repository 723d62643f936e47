#include "launcher/companion/cache/ListaCache.h"

#include "runtime/codec/Compression.h"
#include "runtime/core/Conversions.h"

#include <QStringList>

#include <cmath>

namespace launcher {

namespace {

/// Several times what the most files that are ever kept would need.
constexpr qsizetype MAX_LISTA = 32 * 1024 * 1024;
constexpr int MIN_VERSION = 4;
constexpr int MIN_MD5 = 3;

std::optional<ListaCache::Entrada> leerEntrada(const QString& linea) {
    const QStringList campos = linea.split(u'\t');
    if (campos.size() < 3 || campos[0].isEmpty() || campos[1].size() < MIN_MD5)
        return std::nullopt;
    const double size = rt::toNumber(campos[2]);
    return ListaCache::Entrada{.rel = campos[0],
                               .md5 = campos[1],
                               .size = std::isfinite(size) && size > 0 ? size : 0,
                               .path = campos.value(3).isEmpty() ? campos[0] : campos[3]};
}

} // namespace

std::optional<ListaCache> leerLista(const QByteArray& comprimida) {
    const QString texto = QString::fromUtf8(rt::zlibInflate(comprimida, MAX_LISTA));
    const qsizetype finCabecera = texto.indexOf(u'\n');
    const QStringList cabecera = texto.left(finCabecera).split(u'\t');
    if (cabecera.front() != u"QFCACHE1" || cabecera.value(1).size() < MIN_VERSION)
        return std::nullopt;

    ListaCache lista{.version = cabecera[1]};
    if (finCabecera < 0)
        return lista;
    for (const QStringView linea : QStringView(texto).mid(finCabecera).tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (auto entrada = leerEntrada(linea.toString()))
            lista.entradas.push_back(std::move(*entrada));
    }
    return lista;
}

} // namespace launcher
