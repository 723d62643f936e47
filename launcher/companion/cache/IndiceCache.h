#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/core/Dictionary.h"

#include <QHash>

namespace launcher {

class CacheJuego;
class CarpetaCache;

/// The launcher's own record of the listed files that the game's file cache holds, by their `rel`.
class IndiceCache final : public Pieza {
public:
    struct Ficha {
        double bytes = 0;
        /// Unix time in seconds.
        qint64 uso = 0;
        QString md5;

        bool operator==(const Ficha&) const = default;
    };

    /// Once in a run. A damaged file reads as empty.
    void cargarIndice();
    /// Writes only what has been loaded and has changed, and of the records only those of files that the
    /// game's index in storage holds: the rest wait for a later write.
    void guardarIndice();

    const QHash<QString, Ficha>& fichas() const { return fichas_; }
    std::optional<Ficha> ficha(const QString& rel) const;
    void poner(const QString& rel, const Ficha& ficha);
    void quitar(const QString& rel);
    /// Counts as a change even when it was empty, so that a damaged file gets replaced.
    void vaciar();

    double cacheTotal() const { return cacheTotal_; }
    int cacheArchivos() const { return static_cast<int>(fichas_.size()); }
    /// Records removed in this run.
    int cacheQuitados() const { return cacheQuitados_; }
    bool cacheCambiado() const { return cacheCambiado_; }

private:
    std::optional<Ref<rt::Dictionary>> juegoEnDisco() const;

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CarpetaCache> carpeta_{this};

    QHash<QString, Ficha> fichas_;
    double cacheTotal_ = 0;
    int cacheQuitados_ = 0;
    bool cargado_ = false;
    bool cacheCambiado_ = false;
};

} // namespace launcher
