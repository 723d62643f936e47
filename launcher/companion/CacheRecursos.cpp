#include "launcher/companion/CacheRecursos.h"

namespace launcher {

void CacheRecursos::pedirListaCache() {
    // Not built yet.
}

bool CacheRecursos::esperaInyeccion() const {
    // Not built yet.
    return {};
}

void CacheRecursos::inyectarCache() {
    // Not built yet.
}

void CacheRecursos::seguirCache() {
    // Not built yet.
}

void CacheRecursos::guardarIndice() {
    // Not built yet.
}

void CacheRecursos::cambiarCache(Peticion) {
    // Not built yet.
}

QString CacheRecursos::textoCache() const {
    // Not built yet.
    return {};
}

double CacheRecursos::cacheTotal() const {
    // Not built yet.
    return {};
}

int CacheRecursos::cacheArchivos() const {
    // Not built yet.
    return {};
}

int CacheRecursos::cacheAciertos() const {
    // Not built yet.
    return {};
}

double CacheRecursos::cacheAhorrado() const {
    // Not built yet.
    return {};
}

void CacheRecursos::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
