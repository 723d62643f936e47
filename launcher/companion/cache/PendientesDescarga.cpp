#include "launcher/companion/cache/PendientesDescarga.h"

#include "launcher/base/CarpetaCache.h"
#include "launcher/companion/cache/CacheJuego.h"
#include "launcher/companion/cache/IndiceCache.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace launcher {

namespace {

constexpr const char* ARCHIVO = "pendientes.json";
/// The pre-download writes both indexes every 25 files; more than this many waiting means that they fail.
constexpr qsizetype MAX_GUARDADOS = 50;
/// More than it ever writes, with the next ones of the queue.
constexpr qsizetype MAX_PENDIENTES = 100;
constexpr qint64 MAX_BYTES = 4 * 1024 * 1024;

/// What an entry can take in the file, at most: a character escaped, and the brackets around.
qint64 bytesDe(const QStringList& campos) {
    qint64 bytes = 8;
    for (const QString& campo : campos)
        bytes += 6 * campo.size() + 3;
    return bytes;
}

} // namespace

PendientesDescarga::Pendiente PendientesDescarga::pendienteDe(const Archivo& archivo) {
    return {archivo.direccion.toLower(), archivo.md5, archivo.rel};
}

void PendientesDescarga::anunciar(const Archivo& archivo, const std::vector<Archivo>& siguientes) {
    if (anunciados_.contains(nombreSO(archivo.direccion.toLower())))
        return;
    if (guardados_.size() >= MAX_GUARDADOS)
        throw rt::Error(format("{} archivos esperan a que se escriban los índices", guardados_.size()));
    // Only a disk that falls a whole step behind makes this wait for it, which keeps the file's size.
    if (indexando_.size() + guardados_.size() >= MAX_GUARDADOS)
        carpeta_->esperarEscritos();
    if (!carpeta_->escribiendo() && carpeta_->fallos() == fallosAlIndexar_)
        indexando_.clear();
    QList<Pendiente> despues;
    for (const Archivo& siguiente : siguientes)
        despues << pendienteDe(siguiente);
    if (!escribir(indexando_ + guardados_ + QList{pendienteDe(archivo)}, despues))
        throw rt::Error(format("no se pudo anotar en {}", ARCHIVO));
}

bool PendientesDescarga::escribir(const QList<Pendiente>& pendientes, const QList<Pendiente>& siguientes) {
    QJsonArray escritos;
    QSet<QString> claves;
    qint64 bytes = 2;
    const auto anotar = [&](const Pendiente& pendiente) {
        const QStringList campos{pendiente.direccion, pendiente.md5, pendiente.rel};
        if (escritos.size() >= MAX_PENDIENTES || (bytes += bytesDe(campos)) > MAX_BYTES)
            return false;
        escritos.append(QJsonArray::fromStringList(campos));
        claves.insert(nombreSO(pendiente.direccion));
        return true;
    };
    for (const Pendiente& pendiente : pendientes) {
        if (!anotar(pendiente))
            return false;
    }
    for (const Pendiente& siguiente : siguientes) {
        if (!anotar(siguiente))
            break;
    }
    if (!carpeta_->escribirBinario(ARCHIVO, QJsonDocument(escritos).toJson(QJsonDocument::Compact),
                                   rt::Durability::Unsynced))
        return false;
    anunciados_ = std::move(claves);
    return true;
}

void PendientesDescarga::guardado(const Archivo& archivo) {
    guardados_ << pendienteDe(archivo);
    fallosAntes_ = carpeta_->fallos();
}

void PendientesDescarga::indexados() {
    indexando_ += std::exchange(guardados_, {});
    fallosAlIndexar_ = fallosAntes_;
}

void PendientesDescarga::terminar() {
    if (anunciados_.isEmpty())
        return;
    anunciados_.clear();
    guardados_.clear();
    indexando_.clear();
    // The indexes that name what it names may still wait for the disk.
    carpeta_->borrar(ARCHIVO, rt::Removal::BehindQueued);
}

std::optional<QList<PendientesDescarga::Pendiente>> PendientesDescarga::leer() {
    const auto leido = carpeta_->leerNota(ARCHIVO, MAX_BYTES, MAX_PENDIENTES);
    if (!leido)
        return std::nullopt;
    QList<Pendiente> pendientes;
    for (const QJsonValue& entrada : *leido) {
        const QJsonArray campos = entrada.toArray();
        if (campos.size() != 3 || !campos[0].isString() || !campos[1].isString() || !campos[2].isString())
            throw rt::Error("una entrada no tiene dirección, versión y ruta");
        pendientes << Pendiente{campos[0].toString(), campos[1].toString(), campos[2].toString()};
    }
    return pendientes;
}

void PendientesDescarga::recuperar() {
    if (recuperado_ || cacheJuego_->cacheBase().isEmpty())
        return;
    recuperado_ = true;
    const auto pendientes = carpeta_->leerNotaSana(ARCHIVO, "descarga completa", [this] { return leer(); });
    if (!pendientes)
        return;
    porBorrar_ = true;

    const auto delJuego = cacheJuego_->indiceDelJuego();
    int indexados = 0;
    int borrados = 0;
    for (const Pendiente& pendiente : *pendientes) {
        const Salida salida = recuperar(pendiente, delJuego);
        indexados += salida == Salida::Indexado ? 1 : 0;
        borrados += salida == Salida::Borrado ? 1 : 0;
    }
    if (indexados + borrados > 0)
        paso(format("descarga completa: una vez anterior dejó archivos sin índice: {} pasan al índice de la "
                    "caché, {} se borran",
                    indexados, borrados));
}

PendientesDescarga::Salida PendientesDescarga::recuperar(const Pendiente& pendiente,
                                                         const Ref<rt::Dictionary>& delJuego) {
    // Nothing but what the pre-download could have stored, so that no other object of the game is touched.
    if (!pendiente.direccion.startsWith(cacheJuego_->cacheBase()) || pendiente.md5.isEmpty())
        return Salida::Nada;
    const QString clave = nombreSO(pendiente.direccion);
    if (const Value version = delJuego ? delJuego->value(clave) : Value(); version.toBool()) {
        // The launcher's index was to be written right after the game's. A listed file is stored under its
        // own `rel`, so a record under any other would count a file that the game does not hold.
        if (pendiente.rel.isEmpty() ||
            pendiente.direccion != cacheJuego_->cacheBase() + pendiente.rel.toLower() ||
            indice_->ficha(pendiente.rel) || version.toString() != pendiente.md5)
            return Salida::Nada;
        const qsizetype bytes = cacheJuego_->bytesGuardados(clave);
        if (bytes == 0)
            return Salida::Nada;
        indice_->poner(pendiente.rel, IndiceCache::deDescarga(static_cast<double>(bytes), pendiente.md5,
                                                              wallTime().toSecsSinceEpoch()));
        return Salida::Indexado;
    }
    // The game writes a file that waits in its queue over whatever is there.
    if (cacheJuego_->estaGuardado(pendiente.direccion))
        return Salida::Nada;
    // A stored file holds its bytes; an object that holds anything else is the game's own, whose name the
    // key of an address can take when the resource base is the host's root.
    if (cacheJuego_->bytesGuardados(clave) == 0)
        return Salida::Nada;
    cacheJuego_->borrarGuardado(clave);
    return Salida::Borrado;
}

void PendientesDescarga::recuperados() {
    if (recuperado_ && anunciados_.isEmpty() && std::exchange(porBorrar_, false))
        carpeta_->borrar(ARCHIVO, rt::Removal::BehindQueued);
}

} // namespace launcher
