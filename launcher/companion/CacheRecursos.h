#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Gives the game's files versions, so that its file cache keeps them, and holds that cache to a size.
class CacheRecursos final : public Funcion {
public:
    enum class Peticion { Si, No, Borrar };

    void pedirListaCache();
    /// The web service has answered, and the current game has not been told yet.
    bool esperaInyeccion() const;
    void inyectarCache();
    void seguirCache();
    void guardarIndice();
    void cambiarCache(Peticion peticion);

    QString textoCache() const;
    /// The bytes and the files held, and the files and the bytes that needed no download in this run.
    double cacheTotal() const;
    int cacheArchivos() const;
    int cacheAciertos() const;
    double cacheAhorrado() const;

    void olvidarPartida() override;
};

} // namespace launcher
