/*
 * Keeps a loader movie as two files, the bytes and a tab-separated line with path, hash and size,
 * and gives the movie back only when that line matches the wanted version. The line acts as a
 * seal: saving removes it first and writes it last, and deleting removes it before the movie. A
 * movie without its line reads as no copy at all.
 */
#include "launcher/companion/cache/CopiaLoading.h"

#include "launcher/base/CarpetaCache.h"

namespace launcher {

namespace {

constexpr const char* DESCRIPCION = "loading.txt";
constexpr const char* PELICULA = "loading.swf";
constexpr int MIN_BYTES = 1000;

} // namespace

bool parecePelicula(const QByteArray& bytes) {
    return bytes.size() > MIN_BYTES &&
           (bytes.startsWith("FWS") || bytes.startsWith("CWS") || bytes.startsWith("ZWS"));
}

std::optional<QByteArray> CopiaLoading::loadingGuardado(const VersionLoading& version) {
    const auto descripcion = carpetaCache_->leerBinario(DESCRIPCION);
    if (!descripcion) {
        paso("LoadingAir: no hay copia guardada en el móvil: se descarga");
        return std::nullopt;
    }

    const QStringList campos = QString::fromUtf8(*descripcion).split('\t');
    const VersionLoading guardada{campos.value(0), campos.value(1)};
    // A line with missing fields gives empty strings through value() and ends here too, so
    // campos[2] below is known to exist.
    if (campos.size() < 3 || guardada.ruta != version.ruta || guardada.hash != version.hash) {
        paso(format(
            "LoadingAir: la copia guardada es {} ({}) y el servidor tiene {} ({}): se descarga la nueva",
            guardada.ruta, guardada.hashCorto(), version.ruta, version.hashCorto()));
        return std::nullopt;
    }

    const QByteArray bytes = carpetaCache_->leerBinario(PELICULA).value_or(QByteArray());
    // A size that is not a number reads as 0, which no movie long enough for parecePelicula() can
    // match; the empty array of an unreadable movie fails as well.
    if (bytes.size() != campos[2].toLongLong() || !parecePelicula(bytes)) {
        borrarLoadingGuardado(format("copia dañada ({} bytes, se esperaban {})", bytes.size(), campos[2]));
        return std::nullopt;
    }
    return bytes;
}

bool CopiaLoading::guardarLoading(const VersionLoading& version, const QByteArray& bytes) {
    const Millis inicio = now();
    // The description goes first and comes back last, so that it never describes another movie.
    const bool sinDescripcion = carpetaCache_->borrar(DESCRIPCION);
    if (!carpetaCache_->escribirBinario(PELICULA, bytes, rt::Durability::Batched))
        return false;
    const QString descripcion = format("{}\t{}\t{}", version.ruta, version.hash, bytes.size());
    if (!carpetaCache_->escribirBinario(DESCRIPCION, descripcion.toUtf8(), rt::Durability::Index)) {
        // If the old line may still be there, the new movie goes, or the two would be taken for a
        // pair.
        if (!sinDescripcion)
            carpetaCache_->borrar(PELICULA);
        return false;
    }
    paso(format(
        "LoadingAir: guardado en el móvil ({} bytes, hash {}, {} ms): no se descargará mientras no cambie",
        bytes.size(), version.hash, now() - inicio));
    return true;
}

void CopiaLoading::descartar(const QString& motivo) {
    // Nothing here clears the flag, and loadingGuardado() does not consult it: callers ask
    // loadingCacheFallo().
    loadingCacheFallo_ = true;
    borrarLoadingGuardado(motivo);
}

void CopiaLoading::borrarLoadingGuardado(const QString& motivo) {
    carpetaCache_->borrar(DESCRIPCION);
    carpetaCache_->borrar(PELICULA);
    paso(format("LoadingAir: copia guardada borrada ({})", motivo));
}

} // namespace launcher
