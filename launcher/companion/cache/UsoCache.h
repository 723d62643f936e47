#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/cache/ListaCache.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace launcher {

class CacheJuego;
class Descarga;
class IndiceCache;
class PendientesDescarga;
class QuitadosCache;

/// Follows which listed files the game uses, and removes files from its cache: the oldest ones, or all.
class UsoCache final : public Funcion {
public:
    static constexpr double CACHE_MAX_MB = 300;
    static constexpr int CACHE_MAX_ARCH = 4000;

    /// Notes what the cache holds as a game begins: those files count as hits when the game loads them.
    void empezar();
    /// Looks at the next slice of the list. A finished pass trims the cache and writes the index.
    void seguir(const ListaCache& lista);

    void quitarArchivos(const QStringList& rutas);
    /// Without the resource base no file can be found, so the wipe then waits for `reintentarBorrado`.
    void borrarCache(const QString& motivo);
    bool borradoPendiente() const { return motivoPendiente_.has_value(); }
    void reintentarBorrado();

    int cacheAciertos() const { return cacheAciertos_; }
    double cacheAhorrado() const { return cacheAhorrado_; }

private:
    struct Limites {
        double bytes;
        int archivos;
    };

    void apuntarUso(const ListaCache& lista, qsizetype posicion, const QString& clave);
    void cerrarPasada();
    Limites limites() const;
    void recortarCache();
    void quitarDeCache(const QString& rel);
    void confirmarQuitados();

    Usa<CacheJuego> cacheJuego_{this};
    Usa<Descarga> descarga_{this};
    Usa<IndiceCache> indice_{this};
    Usa<PendientesDescarga> pendientes_{this};
    Usa<QuitadosCache> quitados_{this};

    std::size_t cachePos_ = 0;
    /// The version that each file had when the game began.
    QHash<QString, QString> cacheAlEmpezar_;
    QSet<QString> cacheEnSesion_;
    int cacheAciertos_ = 0;
    double cacheAhorrado_ = 0;
    int cacheNuevos_ = 0;
    std::optional<QString> motivoPendiente_;
};

} // namespace launcher
