#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/cache/ColaDescarga.h"
#include "runtime/core/Dictionary.h"

#include <QSet>

namespace launcher {

class CacheJuego;
class CarpetaCache;
class IndiceCache;

/// The files that the pre-download may have stored while no index in storage names them. A run killed then
/// would leave them where nothing finds them again, so a file in the cache folder names them before they
/// are stored, and a later start gives each to the launcher's index when the game's holds it, or removes it
/// when neither does.
class PendientesDescarga final : public Funcion {
public:
    using Archivo = ColaDescarga::Archivo;

    /// Before a file is stored. Unless the file in storage names it already, that is written again to name
    /// it, those stored since both indexes were last written, and as many of `siguientes` as fit. Throws,
    /// and the file must not be stored, when that cannot be written or too many wait for the indexes.
    void anunciar(const Archivo& archivo, const std::vector<Archivo>& siguientes);
    void guardado(const Archivo& archivo);
    /// Both indexes in storage name what has been stored so far, once their writes are in place.
    void indexados();
    /// Nothing is left to store: the file goes.
    void terminar();

    /// Once in a run, before anything is stored, and only once the game's index and the resource base are
    /// there: settles what an earlier run left named.
    void recuperar();
    /// The indexes in storage hold what `recuperar` gave them, so the file may go.
    void recuperados();

private:
    struct Pendiente {
        /// As the game asks for it, in lower case.
        QString direccion;
        QString md5;
        /// Empty for a file that the list does not name.
        QString rel;
    };

    static Pendiente pendienteDe(const Archivo& archivo);
    std::optional<QList<Pendiente>> leer();
    bool escribir(const QList<Pendiente>& pendientes, const QList<Pendiente>& siguientes);
    enum class Salida { Nada, Indexado, Borrado };
    Salida recuperar(const Pendiente& pendiente, const Ref<rt::Dictionary>& delJuego);

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CarpetaCache> carpeta_{this};
    Usa<IndiceCache> indice_{this};

    /// The keys that the file in storage names.
    QSet<QString> anunciados_;
    QList<Pendiente> guardados_;
    /// Stored, and named by index writes that may still wait for the disk: a kill then leaves the old
    /// indexes, so the file in storage still names them.
    QList<Pendiente> indexando_;
    /// Index writes that had failed on the storage's own thread when they were last queued: one that fails
    /// after it leaves those files to the next writes, which name them too.
    quint64 fallosAlIndexar_ = 0;
    /// As they were before the indexes that name the last stored file were queued.
    quint64 fallosAntes_ = 0;
    bool recuperado_ = false;
    /// An earlier run left the file, and it has been read.
    bool porBorrar_ = false;
};

} // namespace launcher
