#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/core/Dictionary.h"

#include <QStringList>

namespace launcher {

class CacheJuego;
class CarpetaCache;

/// The files that a trim or a wipe takes out of the game's cache. Their bytes go only behind the write of the
/// game's index that no longer names them, so that a run killed in between never finds a file named whose
/// bytes are gone, which would count as stored. A note in the cache folder names them until they are gone,
/// so that a later start removes what such a run left behind.
class QuitadosCache final : public Funcion {
public:
    /// Takes the file out of the game's index at once. Its bytes go at `confirmar`, or before it once many
    /// wait.
    void quitar(const QString& direccion);
    /// Writes the game's index, and removes the bytes of what it no longer names behind that write.
    void confirmar();

    /// Once in a run, as soon as the game's index is there and before the launcher's records are matched with
    /// it: settles what an earlier run left named.
    void recuperar();

private:
    enum class Salida { Nada, Borrado, Olvidado };

    void anotar(const QStringList& claves) const;
    /// False when the write fails.
    bool volcarIndice() const;
    std::optional<QStringList> leer() const;
    Salida recuperar(const QString& clave, const Ref<rt::Dictionary>& delJuego);

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CarpetaCache> carpeta_{this};

    /// Taken out of the game's index, with their bytes still there.
    QStringList claves_;
    /// What the note takes for them, at most.
    qint64 bytesNota_ = 0;
    bool recuperado_ = false;
};

} // namespace launcher
