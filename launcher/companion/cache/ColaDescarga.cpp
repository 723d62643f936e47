/*
 * Makes one ordered queue from two sources, the game's checksum table and the shared list, and
 * hands its files out by position. prepararDescarga() fixes the base and the list first, since
 * both passes that fill the queue depend on what it sets. Positions below delSq_.size() are table
 * entries, and the rest go through listados_. siguiente() moves descPos_ forward, while
 * siguientes() looks ahead without moving it.
 */
#include "launcher/companion/cache/ColaDescarga.h"

#include "launcher/base/Memoria.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CacheJuego.h"
#include "launcher/companion/cache/CacheRecursos.h"

#include <QRegularExpression>

#include <algorithm>

namespace launcher {

void ColaDescarga::prepararDescarga() {
    const Millis inicio = now();
    const QString base = cacheJuego_->resourcePath();
    if (!esDireccionWeb(base))
        return;

    base_ = base;
    baseMinusculas_ = base.toLower();
    lista_ = cacheRecursos_->listaCompartida();
    const qsizetype yaGuardados = ponerDelSq();
    listados_ = deLaLista();
    double bytes = 0;
    for (const int i : listados_)
        bytes += lista_->tamano(i);

    // Set once both halves are built: preparada() reads it, so the early return above leaves the
    // queue unprepared and a later call can try again.
    descT0_ = now();
    paso(format(
        "descarga completa: {} archivos por bajar ({} del sq + {} de la lista, {} sin contar los del sq) · "
        "{} ya guardados · cola hecha en {} ms",
        total(), delSq_.size(), listados_.size(), mb(bytes),
        yaGuardados + lista_->size() - std::ssize(listados_), now() - inicio));
}

qsizetype ColaDescarga::ponerDelSq() {
    // Exactly 32 lower-case hex digits; \z, unlike $, refuses a newline at the end.
    static const QRegularExpression version(R"(\A[0-9a-f]{32}\z)");
    const auto md5Dic = cacheJuego_->md5Dic();
    // The listed files come later, with their `rel`, which is what gets them into the index. Their keys,
    // in the table's order, are passed over as the walk through the table meets them.
    const std::vector<int> puestas = clavesPuestas();
    auto puesta = puestas.begin();
    textosSq_ = {};
    delSq_.clear();
    qsizetype yaGuardados = 0;
    for (const auto& [clave, valor] : md5Dic->entries().asKeyValueRange()) {
        // Both sequences ascend, so one pass is enough. With listed keys b and d, the table's b is
        // skipped as equal and its c moves the iterator on to d. Keys sorted in another order
        // would slip past and be queued twice.
        while (puesta != puestas.end() && lista_->compararClave(*puesta, clave) < 0)
            ++puesta;
        if (puesta != puestas.end() && lista_->compararClave(*puesta, clave) == 0)
            continue;
        const QString md5 = valor.toString();
        const QString minusculas = clave.toLower();
        if (!version.match(md5).hasMatch() || !minusculas.startsWith(baseMinusculas_) ||
            minusculas.endsWith(u".sq") || minusculas.endsWith(u".xml"))
            continue;
        if (cacheJuego_->estaGuardado(clave))
            ++yaGuardados;
        else
            delSq_.push_back({textosSq_.anadir(clave), textosSq_.anadir(md5)});
    }
    textosSq_.ajustar();
    delSq_.shrink_to_fit();
    return yaGuardados;
}

std::vector<int> ColaDescarga::clavesPuestas() const {
    std::vector<int> puestas;
    for (int i = 0; i < lista_->size(); ++i) {
        if (cacheRecursos_->esVersionPuesta(i))
            puestas.push_back(i);
    }
    std::ranges::sort(puestas, [this](int a, int b) { return lista_->compararClaves(a, b) < 0; });
    return puestas;
}

std::vector<int> ColaDescarga::deLaLista() const {
    std::vector<int> listados;
    for (int i = 0; i < lista_->size(); ++i) {
        if (!cacheJuego_->estaGuardado(lista_->clave(i)))
            listados.push_back(i);
    }
    // Stable, so the list's order holds within each half: equip/a, map/b, equip_show/c, ui/d
    // become map/b, ui/d, equip/a, equip_show/c.
    std::ranges::stable_partition(listados, [this](int i) {
        return !lista_->relEmpiezaPor(i, QLatin1StringView("equip/")) &&
               !lista_->relEmpiezaPor(i, QLatin1StringView("equip_show/"));
    });
    return listados;
}

ColaDescarga::Archivo ColaDescarga::archivo(int posicion) const {
    if (posicion < std::ssize(delSq_)) {
        const DelSq& delSq = delSq_[posicion];
        const QString clave = textosSq_.texto(delSq.clave);
        return {.origen = clave, .direccion = clave, .md5 = textosSq_.texto(delSq.md5)};
    }
    // With 3 table entries, position 3 is listados_[0].
    const int listado = listados_[static_cast<std::size_t>(posicion) - delSq_.size()];
    QString rel = lista_->rel(listado);
    // Braces evaluate left to right, so rel is still whole when the address is made, and is moved
    // from last.
    return {base_ + lista_->path(listado), baseMinusculas_ + rel, lista_->md5(listado),
            lista_->tamano(listado), std::move(rel)};
}

std::optional<ColaDescarga::Archivo> ColaDescarga::siguiente() {
    // The position moves past a file as it is handed out, so one whose download fails is not
    // offered again.
    while (descPos_ < total()) {
        if (Archivo archivo = this->archivo(descPos_++); !cacheJuego_->estaGuardado(archivo.direccion))
            return archivo;
    }
    return std::nullopt;
}

std::vector<ColaDescarga::Archivo> ColaDescarga::siguientes(int cuantos) const {
    std::vector<Archivo> proximos;
    // With 100 files in all and the position at 90, a request for 25 gives 10.
    for (int i = descPos_; i < std::min(total(), descPos_ + cuantos); ++i)
        proximos.push_back(archivo(i));
    return proximos;
}

} // namespace launcher
