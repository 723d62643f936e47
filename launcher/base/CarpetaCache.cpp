#include "launcher/base/CarpetaCache.h"

#include "launcher/base/Guardas.h"
#include "launcher/base/Registro.h"
#include "runtime/storage/Files.h"

#include <QJsonDocument>

namespace launcher {

std::optional<QByteArray> CarpetaCache::leerBinario(const QString& nombre) const {
    return service<rt::Files>().storage().read(archivoCache(nombre));
}

std::optional<QByteArray> CarpetaCache::leerHasta(const QString& nombre, qint64 maximo) const {
    if (const qint64 bytes = service<rt::Files>().storage().size(archivoCache(nombre)); bytes > maximo)
        throw rt::Error(format("{} tiene {} bytes, más de {}", nombre, bytes, maximo));
    return leerBinario(nombre);
}

std::optional<QJsonArray> CarpetaCache::leerNota(const QString& nombre, qint64 maxBytes,
                                                 qsizetype maxEntradas) const {
    const auto texto = leerHasta(nombre, maxBytes);
    if (!texto)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument leido = QJsonDocument::fromJson(*texto, &error);
    if (!leido.isArray())
        throw rt::Error(error.errorString());
    if (leido.array().size() > maxEntradas)
        throw rt::Error(format("más de {} archivos", maxEntradas));
    return leido.array();
}

void CarpetaCache::descartarNota(const QString& nombre, const QString& queEs, const rt::Error& error) {
    registro_->paso(format("{}: {} está dañado ({}): se borra", queEs, nombre, error.message()));
    borrar(nombre);
}

bool CarpetaCache::escribirBinario(const QString& nombre, const QByteArray& bytes,
                                   rt::Durability durabilidad) {
    return escribir(
        nombre, [&] { service<rt::Files>().storage().replace(archivoCache(nombre), bytes, durabilidad); });
}

bool CarpetaCache::escribirIndice(const QString& nombre, rt::DiskWriter::Content contenido) {
    return escribir(nombre, [&] {
        service<rt::Files>().storage().replaceLater(archivoCache(nombre), std::move(contenido));
    });
}

bool CarpetaCache::escribir(const QString& nombre, const std::function<void()>& escritura) {
    try {
        escritura();
        return true;
    } catch (const rt::Error& error) {
        registro_->paso(format("caché: no se pudo guardar {}: {}", nombre, error.message()));
        return false;
    }
}

bool CarpetaCache::borrar(const QString& nombre, rt::Removal cuando) {
    return leerO(false, [&] {
        service<rt::Files>().storage().remove(archivoCache(nombre), cuando);
        return true;
    });
}

quint64 CarpetaCache::fallos() const {
    return service<rt::Files>().storage().writer().failures();
}

bool CarpetaCache::fallida(const QString& nombre) const {
    rt::PrivateFolder& storage = service<rt::Files>().storage();
    return storage.writer().hasFailed(storage.pathOf(archivoCache(nombre)));
}

bool CarpetaCache::escribiendo() const {
    return service<rt::Files>().storage().writer().busy();
}

void CarpetaCache::esperarEscritos() const {
    service<rt::Files>().storage().writer().settleAll();
}

} // namespace launcher
