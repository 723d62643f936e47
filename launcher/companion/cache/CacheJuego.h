#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/core/Class.h"
#include "runtime/core/Dictionary.h"
#include "runtime/storage/LocalObject.h"

namespace launcher {

/// The key under which the game's file cache keeps an address. It must agree with the game's own rule.
QString nombreSO(const QString& direccion);

/// The game's file cache and table of versions, as the launcher reaches them. An operation on a class that
/// the game lacks throws.
class CacheJuego final : public Funcion {
public:
    /// The game's settings and its file-cache class; empty while it has none.
    Ref<rt::Class> claseCs() const;
    Ref<rt::Class> claseLsm() const;

    /// The base address of the game's files, as it is written; "" until the game knows it.
    QString resourcePath() const;
    /// That base in lower case, remembered from one game to the next.
    const QString& cacheBase() const { return cacheBase_; }
    void leerBase() { cacheBase_ = resourcePath().toLower(); }

    Ref<rt::Dictionary> md5Dic() const;
    bool cacheAble() const { return claseLsm()->get("cacheAble").toBool(); }

    // These take any letter case: the game keeps every file under its lower-cased address.

    bool estaGuardado(const QString& direccion) const;
    /// The game has an index, and that file is not in it.
    bool puedeGuardar(const QString& direccion) const;
    /// Stores a file as the game would. False, and nothing is stored, unless the game could take it. Throws
    /// when the write fails.
    bool guardar(const QString& direccion, const QByteArray& bytes, const QString& md5);
    /// Takes the file out of the game's index and queue, in memory: its bytes stay until `borrarGuardado`.
    /// Answers its key. Never throws.
    QString olvidar(const QString& direccion);
    void volcarIndiceDelJuego();
    /// The game's index as its storage holds it, written first with whatever it holds beyond that; nothing
    /// when that write fails, and an empty reference when the game has no index.
    std::optional<Ref<rt::Dictionary>> indiceEnDisco();
    /// The game's index as it stands, or an empty reference.
    Ref<rt::Dictionary> indiceDelJuego() const;

    // By the game's key of a file: its stored bytes, whether or not its index names them.

    qsizetype bytesGuardados(const QString& clave) const;
    /// Whether storage holds a file under the key, without reading it.
    bool tieneGuardado(const QString& clave) const;
    /// Never throws.
    void borrarGuardado(const QString& clave, rt::Removal cuando = rt::Removal::AtOnce);

    /// How many more bytes the storage can spare for the cache, which is negative when it is short of room.
    /// Nothing when the free space is not known.
    std::optional<double> holgura() const;

private:
    /// Written after the files that it names are on the disk.
    Ref<rt::LocalObject> objetoIndice() const;

    QString cacheBase_;
};

} // namespace launcher
