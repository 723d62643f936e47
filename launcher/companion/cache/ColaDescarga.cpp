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
    delSq_ = delSq(base);
    const auto yaGuardados = std::erase_if(
        delSq_, [this](const DelSq& archivo) { return cacheJuego_->estaGuardado(archivo.clave); });
    listados_ = deLaLista();
    double bytes = 0;
    for (const int i : listados_)
        bytes += lista_->entradas.at(i).size;

    descT0_ = now();
    paso(format(
        "descarga completa: {} archivos por bajar ({} del sq + {} de la lista, {} sin contar los del sq) · "
        "{} ya guardados · cola hecha en {} ms",
        total(), delSq_.size(), listados_.size(), mb(bytes),
        yaGuardados + std::ssize(lista_->entradas) - std::ssize(listados_), now() - inicio));
}

std::vector<ColaDescarga::DelSq> ColaDescarga::delSq(const QString& base) const {
    static const QRegularExpression version(R"(\A[0-9a-f]{32}\z)");
    const QString baseMinusculas = base.toLower();
    const auto md5Dic = cacheJuego_->md5Dic();
    // The listed files come later, with their `rel`, which is what gets them into the index. Their keys,
    // in the table's order, are passed over as the walk through the table meets them.
    const std::vector<int> puestas = clavesPuestas();
    auto puesta = puestas.begin();
    std::vector<DelSq> archivos;
    for (const auto& [clave, valor] : md5Dic->entries().asKeyValueRange()) {
        while (puesta != puestas.end() && lista_->entradas[*puesta].clave < clave)
            ++puesta;
        if (puesta != puestas.end() && lista_->entradas[*puesta].clave == clave)
            continue;
        const QString md5 = valor.toString();
        const QString minusculas = clave.toLower();
        if (version.match(md5).hasMatch() && minusculas.startsWith(baseMinusculas) &&
            !minusculas.endsWith(u".sq") && !minusculas.endsWith(u".xml"))
            archivos.push_back({clave, md5});
    }
    return archivos;
}

std::vector<int> ColaDescarga::clavesPuestas() const {
    std::vector<int> puestas;
    for (int i = 0; i < lista_->entradas.size(); ++i) {
        if (cacheRecursos_->esVersionPuesta(i))
            puestas.push_back(i);
    }
    std::ranges::sort(puestas,
                      [this](int a, int b) { return lista_->entradas[a].clave < lista_->entradas[b].clave; });
    return puestas;
}

std::vector<int> ColaDescarga::deLaLista() const {
    std::vector<int> listados;
    for (int i = 0; i < lista_->entradas.size(); ++i) {
        if (!cacheJuego_->estaGuardado(lista_->entradas[i].clave))
            listados.push_back(i);
    }
    std::ranges::stable_partition(listados, [this](int i) {
        const QStringView rel = lista_->rel(lista_->entradas[i]);
        return !rel.startsWith(u"equip/") && !rel.startsWith(u"equip_show/");
    });
    return listados;
}

ColaDescarga::Archivo ColaDescarga::archivo(int posicion) const {
    if (posicion < std::ssize(delSq_)) {
        const DelSq& delSq = delSq_[posicion];
        return {.origen = delSq.clave, .direccion = delSq.clave, .md5 = delSq.md5};
    }
    const int listado = listados_[static_cast<std::size_t>(posicion) - delSq_.size()];
    const auto& entrada = lista_->entradas[listado];
    QString rel = lista_->rel(entrada).toString();
    return {base_ + lista_->path(listado), baseMinusculas_ + rel, entrada.md5, entrada.size, std::move(rel)};
}

std::optional<ColaDescarga::Archivo> ColaDescarga::siguiente() {
    while (descPos_ < total()) {
        if (Archivo archivo = this->archivo(descPos_++); !cacheJuego_->estaGuardado(archivo.direccion))
            return archivo;
    }
    return std::nullopt;
}

std::vector<ColaDescarga::Archivo> ColaDescarga::siguientes(int cuantos) const {
    std::vector<Archivo> proximos;
    for (int i = descPos_; i < std::min(total(), descPos_ + cuantos); ++i)
        proximos.push_back(archivo(i));
    return proximos;
}

} // namespace launcher
