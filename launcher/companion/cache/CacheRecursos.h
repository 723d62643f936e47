#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/cache/ListaCache.h"

#include <memory>

namespace launcher {

class CacheJuego;
class CarpetaCache;
class Hud;
class IndiceCache;
class PendientesDescarga;
class QuitadosCache;
class UsoCache;
struct Respuesta;

enum class EstadoCache { SinPedir, Pidiendo, Lista, Apagada, Error, No };

/// Gives the game's files versions from the web service's list, so that the game's file cache keeps them.
class CacheRecursos final : public Funcion {
public:
    enum class Peticion { Si, No, Borrar };

    /// Once in a run, and again after the player has switched the cache off and on.
    void pedirListaCache();
    /// There is something to do as soon as the game has read its configuration.
    bool esperaInyeccion() const;
    void inyectarCache();
    void seguirCache();
    void guardarIndice();
    void cambiarCache(Peticion peticion);

    /// The option is on, and the running game has the list's versions.
    bool enMarcha() const;
    const ListaCache& lista() const { return *cacheLista_; }
    /// The held list itself, which takes each new resource base in place, for as long as it is needed.
    std::shared_ptr<const ListaCache> listaCompartida() const { return cacheLista_; }
    /// Whether the list's entry at that place gave the game's table of versions its key.
    bool esVersionPuesta(qsizetype posicion) const {
        return posicion < std::ssize(versionesPuestas_) &&
               versionesPuestas_[static_cast<std::size_t>(posicion)];
    }

    QString textoCache() const;
    /// The bytes and the files held, and the files and the bytes that needed no download in this run.
    double cacheTotal() const;
    int cacheArchivos() const;
    int cacheAciertos() const;
    double cacheAhorrado() const;

    void olvidarPartida() override;

private:
    void alResponder(const Respuesta& respuesta, std::optional<ListaCache> guardada);
    bool usarListaNueva(const Respuesta& respuesta);
    void usarLista(ListaCache lista, const QString& motivo);
    bool faltaInyectar() const;
    bool juegoPreparado() const;
    void sanearIndice();
    void ponerVersiones();
    int quitarLosQueSobran();
    void quitarVersiones();
    void apagar();

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CarpetaCache> carpeta_{this};
    Usa<Hud> hud_{this};
    Usa<IndiceCache> indice_{this};
    Usa<PendientesDescarga> pendientes_{this};
    Usa<QuitadosCache> quitados_{this};
    Usa<UsoCache> uso_{this};

    EstadoCache cacheEstado_ = EstadoCache::SinPedir;
    /// One list, whoever holds it: a copy would cost its text again.
    std::shared_ptr<ListaCache> cacheLista_ = std::make_shared<ListaCache>();
    /// Grows when the player switches the cache off, so that an answer on its way is dropped.
    int apagados_ = 0;
    bool cacheInyectada_ = false;
    /// For each list entry, whether it gave the running game's table its key and version.
    std::vector<bool> versionesPuestas_;
};

} // namespace launcher

template <>
struct rt::EnumNames<launcher::EstadoCache> {
    static constexpr std::array names{"", "pidiendo", "lista", "apagada", "error", "no"};
};
