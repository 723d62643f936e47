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

    auto primeros = delSq(base);
    auto listados = deLaLista(base);
    const auto guardado = [this](const Archivo& archivo) {
        return cacheJuego_->estaGuardado(archivo.direccion);
    };
    const auto yaGuardados = std::erase_if(primeros, guardado) + std::erase_if(listados, guardado);
    double bytes = 0;
    for (const Archivo& archivo : listados)
        bytes += archivo.size;

    descCola_ = primeros;
    descCola_.insert(descCola_.end(), listados.begin(), listados.end());
    descT0_ = now();
    paso(format(
        "descarga completa: {} archivos por bajar ({} del sq + {} de la lista, {} sin contar los del sq) · "
        "{} ya guardados · cola hecha en {} ms",
        total(), primeros.size(), listados.size(), mb(bytes), yaGuardados, now() - inicio));
}

std::vector<ColaDescarga::Archivo> ColaDescarga::delSq(const QString& base) const {
    static const QRegularExpression version(R"(\A[0-9a-f]{32}\z)");
    const auto md5Dic = cacheJuego_->md5Dic();
    std::vector<Archivo> archivos;
    for (const QString& clave : md5Dic->keys()) {
        const QString md5 = md5Dic->value(clave).toString();
        const QString minusculas = clave.toLower();
        // The listed files come later, with their `rel`, which is what gets them into the index.
        if (version.match(md5).hasMatch() && minusculas.startsWith(base.toLower()) &&
            !minusculas.endsWith(u".sq") && !minusculas.endsWith(u".xml") &&
            !cacheRecursos_->esVersionPuesta(clave))
            archivos.push_back({.origen = clave, .direccion = clave, .md5 = md5});
    }
    return archivos;
}

std::vector<ColaDescarga::Archivo> ColaDescarga::deLaLista(const QString& base) const {
    std::vector<Archivo> archivos;
    for (const auto& entrada : cacheRecursos_->lista().entradas) {
        archivos.push_back({base + entrada.path, cacheJuego_->cacheBase() + entrada.rel, entrada.md5,
                            entrada.size, entrada.rel});
    }
    std::ranges::stable_partition(archivos, [](const Archivo& archivo) {
        return !archivo.rel.startsWith(u"equip/") && !archivo.rel.startsWith(u"equip_show/");
    });
    return archivos;
}

std::optional<ColaDescarga::Archivo> ColaDescarga::siguiente() {
    while (descPos_ < total()) {
        if (const Archivo& archivo = descCola_[descPos_++]; !cacheJuego_->estaGuardado(archivo.direccion))
            return archivo;
    }
    return std::nullopt;
}

std::vector<ColaDescarga::Archivo> ColaDescarga::siguientes(int cuantos) const {
    const auto desde = descCola_.begin() + descPos_;
    return {desde, desde + std::min(cuantos, total() - descPos_)};
}

} // namespace launcher
