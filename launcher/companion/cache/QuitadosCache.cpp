#include "launcher/companion/cache/QuitadosCache.h"

#include "launcher/base/CarpetaCache.h"
#include "launcher/companion/cache/CacheJuego.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace launcher {

namespace {

constexpr const char* ARCHIVO = "quitados.json";
/// Each round writes the whole of the game's index again, so a wipe of a full cache (60000 files with the
/// pre-download) goes in as few rounds as the note's size allows.
constexpr qsizetype MAX_CLAVES = 60'000;
constexpr qint64 MAX_BYTES = 4 * 1024 * 1024;

/// What a key can take in the note, at most: its characters in UTF-8, a control character escaped, and the
/// quotes and comma around.
qint64 bytesDe(const QString& clave) {
    qint64 bytes = 3;
    for (const QChar letra : clave) {
        const char16_t u = letra.unicode();
        bytes += u < 0x20 ? 6 : u == u'"' || u == u'\\' ? 2 : u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    return bytes;
}

} // namespace

void QuitadosCache::quitar(const QString& direccion) {
    const QString clave = cacheJuego_->olvidar(direccion);
    if (claves_.size() >= MAX_CLAVES || bytesNota_ + bytesDe(clave) > MAX_BYTES)
        confirmar();
    claves_ << clave;
    bytesNota_ += bytesDe(clave);
}

// The note and the game's index are both put in place by the storage's own thread, in that order, and the
// removals follow them there, so that a kill at any moment leaves each key either named with its bytes, or
// in the note.
void QuitadosCache::confirmar() {
    if (claves_.isEmpty())
        return;
    anotar(claves_);
    bool escrito = volcarIndice();
    // A disk too full for the index needs the room that the files take, and the note says which they were.
    const rt::Removal cuando = escrito ? rt::Removal::BehindQueued : rt::Removal::AtOnce;
    for (const QString& clave : std::as_const(claves_))
        cacheJuego_->borrarGuardado(clave, cuando);
    escrito = escrito || volcarIndice();
    // Emptied rather than removed: the storage carries out removals queued one after another in any order,
    // and the note must not go before the files that it names.
    if (escrito)
        anotar({});
    claves_.clear();
    bytesNota_ = 0;
}

// A note that cannot be written leaves the files as a kill before the trim would: named, with their bytes, or
// at worst, after a kill in the moments before they go, kept without a name.
void QuitadosCache::anotar(const QStringList& claves) const {
    carpeta_->escribirBinario(
        ARCHIVO, QJsonDocument(QJsonArray::fromStringList(claves)).toJson(QJsonDocument::Compact),
        rt::Durability::Index);
}

bool QuitadosCache::volcarIndice() const {
    return leerO(false, [this] {
        cacheJuego_->volcarIndiceDelJuego();
        return true;
    });
}

std::optional<QStringList> QuitadosCache::leer() const {
    const auto leido = carpeta_->leerNota(ARCHIVO, MAX_BYTES, MAX_CLAVES);
    if (!leido)
        return std::nullopt;
    QStringList claves;
    for (const QJsonValue& clave : *leido) {
        if (!clave.isString() || clave.toString().isEmpty())
            throw rt::Error("una entrada no es el nombre de un archivo");
        claves << clave.toString();
    }
    return claves;
}

void QuitadosCache::recuperar() {
    const auto delJuego = cacheJuego_->indiceDelJuego();
    if (recuperado_ || !delJuego || cacheJuego_->cacheBase().isEmpty())
        return;
    recuperado_ = true;
    const auto claves = carpeta_->leerNotaSana(ARCHIVO, "caché de recursos", [this] { return leer(); });
    if (!claves)
        return;
    int borrados = 0;
    int olvidados = 0;
    for (const QString& clave : *claves) {
        const Salida salida = recuperar(clave, delJuego);
        borrados += salida == Salida::Borrado ? 1 : 0;
        olvidados += salida == Salida::Olvidado ? 1 : 0;
    }
    // Until the game's index in storage forgets what lost its bytes, the note must go on naming it.
    if (olvidados == 0 || volcarIndice())
        carpeta_->borrar(ARCHIVO, rt::Removal::BehindQueued);
    if (borrados + olvidados > 0)
        paso(format("caché de recursos: una vez anterior no acabó de quitar archivos: {} se borran, {} sin "
                    "datos salen del índice del juego",
                    borrados, olvidados));
}

// The note names only files that the game's index held, so an object under one of its keys is a cached
// file's, whichever the index says now. A key that no address of the resource base gives is no file's, but
// another object of the game, such as its index, that a damaged note names.
QuitadosCache::Salida QuitadosCache::recuperar(const QString& clave, const Ref<rt::Dictionary>& delJuego) {
    if (nombreSO(clave) != clave || !clave.startsWith(nombreSO(cacheJuego_->cacheBase())))
        return Salida::Nada;
    const bool nombrado = delJuego->value(clave).toBool();
    const bool guardado = cacheJuego_->tieneGuardado(clave);
    if (!nombrado && guardado) {
        cacheJuego_->borrarGuardado(clave);
        return Salida::Borrado;
    }
    if (nombrado && !guardado) {
        delJuego->remove(clave);
        return Salida::Olvidado;
    }
    return Salida::Nada;
}

} // namespace launcher
