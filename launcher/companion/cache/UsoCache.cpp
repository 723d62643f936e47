/*
 * Walks the resource list a slice at a time and records when each file the game has loaded was
 * last used. The end of a pass trims the longest unused files if a limit is exceeded, and then
 * writes the launcher's records. Removals take two steps: `quitarDeCache` drops a file from the
 * game's index and the launcher's records, and one `confirmarQuitados` settles the whole batch. A
 * wipe stays pending, with its reason, until the game can take part in it.
 */
#include "launcher/companion/cache/UsoCache.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Memoria.h"
#include "launcher/companion/cache/CacheJuego.h"
#include "launcher/companion/cache/Descarga.h"
#include "launcher/companion/cache/IndiceCache.h"
#include "launcher/companion/cache/PendientesDescarga.h"
#include "launcher/companion/cache/QuitadosCache.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr std::size_t POR_LATIDO = 500;
constexpr int MAX_ARCH_CON_DESCARGA = 60'000;
constexpr double LIMITE_MINIMO = 20 * MEGA;
/// Trimming goes some way below the limits, so that it is not needed again at once.
constexpr double META_BYTES = 0.85;
constexpr double META_ARCHIVOS = 0.9;

} // namespace

void UsoCache::empezar() {
    // A copy is needed, because `apuntarUso` overwrites the records with newer versions while the
    // game runs.
    for (const auto& [rel, ficha] : indice_->fichas().asKeyValueRange())
        cacheAlEmpezar_.insert(rel, ficha.md5);
}

void UsoCache::seguir(const ListaCache& lista) {
    const Value cola = juego().instancia(clases::LOADER_MANAGER);
    // A list of 1200 entries takes three calls: 0 to 499, 500 to 999 and 1000 to 1199. A list that
    // has become shorter than the position skips the loop and ends the pass.
    const std::size_t fin = std::min(cachePos_ + POR_LATIDO, static_cast<std::size_t>(lista.size()));
    for (std::size_t i = cachePos_; i < fin; ++i) {
        const auto posicion = static_cast<qsizetype>(i);
        if (const QString clave = lista.clave(posicion); cola.call("isLoaded", {clave}).toBool())
            apuntarUso(lista, posicion, clave);
    }
    cachePos_ = fin < static_cast<std::size_t>(lista.size()) ? fin : 0;
    if (cachePos_ == 0 && indice_->cacheCambiado())
        cerrarPasada();
}

void UsoCache::apuntarUso(const ListaCache& lista, qsizetype posicion, const QString& clave) {
    const QString rel = lista.rel(posicion);
    const QString md5 = lista.md5(posicion);
    const double size = lista.tamano(posicion);
    // A file counts as a hit once in a session, and only in the version held at the start. The
    // insertion below has to follow this test, which would otherwise never succeed.
    if (!cacheEnSesion_.contains(rel) && cacheAlEmpezar_.value(rel) == md5) {
        ++cacheAciertos_;
        cacheAhorrado_ += size;
    }
    cacheEnSesion_.insert(rel);

    // A loaded file without a record is taken in only if the game's cache really stored it.
    const auto anterior = indice_->ficha(rel);
    if (!anterior && !cacheJuego_->estaGuardado(clave))
        return;
    if (!anterior)
        ++cacheNuevos_;
    // The recorded size stands while the version is the same; a new version takes the size from
    // the list.
    const double bytes = anterior && anterior->md5 == md5 ? anterior->bytes : size;
    indice_->poner(rel, {bytes, wallTime().toSecsSinceEpoch(), md5});
}

void UsoCache::cerrarPasada() {
    recortarCache();
    indice_->guardarIndice();
    const int quitados = indice_->cacheQuitados();
    paso(format("caché de recursos: {} archivos ({}) · en esta partida {} sin bajar ({}), {} guardados{}",
                indice_->cacheArchivos(), mb(indice_->cacheTotal()), cacheAciertos_, mb(cacheAhorrado_),
                cacheNuevos_, quitados > 0 ? format(", {} quitados", quitados) : QString()));
}

UsoCache::Limites UsoCache::limites() const {
    Limites limite = descarga_->activa() ? Limites{descarga_->tope(), MAX_ARCH_CON_DESCARGA}
                                         : Limites{CACHE_MAX_MB * MEGA, CACHE_MAX_ARCH};
    // The limit comes down to what is stored plus `holgura`, but this step never takes it below 20
    // MB. With a limit of 300 MB, 100 stored and 30 of `holgura` give 130; 5 stored and 10 give
    // 15, which becomes 20.
    if (const auto holgura = cacheJuego_->holgura())
        limite.bytes = std::min(limite.bytes, std::max(LIMITE_MINIMO, indice_->cacheTotal() + *holgura));
    return limite;
}

void UsoCache::recortarCache() {
    const Limites limite = limites();
    const double bytesAntes = indice_->cacheTotal();
    const int archivosAntes = indice_->cacheArchivos();
    if (bytesAntes <= limite.bytes && archivosAntes <= limite.archivos)
        return;

    // The candidates are gathered first, since removing a record while going through the records
    // would upset the loop. Files used in this session are left out, so a trim may end above its
    // goal.
    std::vector<std::pair<qint64, QString>> porUso;
    for (const auto& [rel, ficha] : indice_->fichas().asKeyValueRange()) {
        if (!cacheEnSesion_.contains(rel))
            porUso.emplace_back(ficha.uso, rel);
    }
    // Orders by time of use, oldest first, and by path where the times are equal.
    std::ranges::sort(porUso);
    for (const auto& [uso, rel] : porUso) {
        // Both goals must be met: limits of 300 MB and 4000 files mean going down to 255 MB and
        // 3600 files.
        if (indice_->cacheTotal() <= META_BYTES * limite.bytes &&
            indice_->cacheArchivos() <= META_ARCHIVOS * limite.archivos)
            break;
        quitarDeCache(rel);
    }
    confirmarQuitados();
    paso(
        format("caché de recursos: límite {} / {} archivos superado ({}, {}): quitados {} de los usados hace "
               "más tiempo",
               mb(limite.bytes), limite.archivos, archivosAntes, mb(bytesAntes),
               archivosAntes - indice_->cacheArchivos()));
}

void UsoCache::quitarDeCache(const QString& rel) {
    // The game's index goes by full address and the records by relative path, so the resource base
    // must be known by now.
    quitados_->quitar(cacheJuego_->cacheBase() + rel);
    indice_->quitar(rel);
}

void UsoCache::confirmarQuitados() {
    quitados_->confirmar();
}

void UsoCache::quitarArchivos(const QStringList& rutas) {
    for (const QString& rel : rutas)
        quitarDeCache(rel);
    if (!rutas.isEmpty())
        confirmarQuitados();
}

void UsoCache::borrarCache(const QString& motivo) {
    motivoPendiente_ = motivo;
    reintentarBorrado();
    if (borradoPendiente())
        paso(
            format("caché de recursos: se borrará ({}) cuando el juego haya leído su configuración", motivo));
}

void UsoCache::reintentarBorrado() {
    if (!motivoPendiente_)
        return;
    // The records must be loaded before they are counted: a count of zero lets the wipe go ahead
    // without the game.
    indice_->cargarIndice();
    if (cacheJuego_->cacheBase().isEmpty())
        callado([this] { cacheJuego_->leerBase(); });
    const int archivos = indice_->cacheArchivos();
    const double bytes = indice_->cacheTotal();
    // The game's own index must forget the files too, and only a running game can do that.
    if (archivos > 0 && (cacheJuego_->cacheBase().isEmpty() || !cacheJuego_->claseLsm()))
        return;

    // An empty cache gets this far without the game's class, hence the second test.
    if (cacheJuego_->claseLsm()) {
        quitados_->recuperar();
        pendientes_->recuperar();
    }
    // `keys` returns a list of its own, so the records can shrink while it is gone through.
    quitarArchivos(indice_->fichas().keys());
    // A wiped file that is downloaded again in this session must not count as a hit.
    cacheAlEmpezar_.clear();
    indice_->vaciar();
    if (indice_->guardarIndice())
        pendientes_->recuperados();
    // Taking the reason out for the message is also what ends the pending state.
    paso(format("caché de recursos borrada ({}): {} archivos, {}", *std::exchange(motivoPendiente_, {}),
                archivos, mb(bytes)));
}

} // namespace launcher
