#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class CarpetaCache;

/// Which loader movie a ticket names: its path on the server, and the digest of its bytes.
struct VersionLoading {
    QString ruta;
    /// In lower case; empty when the ticket has none.
    QString hash;

    QString hashCorto() const { return hash.left(8); }
};

/// Long enough to be a movie, and with a movie's signature.
bool parecePelicula(const QByteArray& bytes);

/// The one copy of the loader movie that is kept on the phone: its bytes, and a line that describes them.
class CopiaLoading final : public Funcion {
public:
    /// Nothing unless the copy is that movie and is intact. A damaged one is deleted.
    std::optional<QByteArray> loadingGuardado(const VersionLoading& version);
    /// False when it could not be saved.
    bool guardarLoading(const VersionLoading& version, const QByteArray& bytes);

    /// Deletes a copy that did not work. No saved copy is tried again in this run.
    void descartar(const QString& motivo);
    bool loadingCacheFallo() const { return loadingCacheFallo_; }

private:
    void borrarLoadingGuardado(const QString& motivo);

    Usa<CarpetaCache> carpetaCache_{this};
    bool loadingCacheFallo_ = false;
};

} // namespace launcher
