#include "launcher/companion/cache/IndiceCache.h"

#include "launcher/base/CarpetaCache.h"
#include "launcher/base/Textos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace launcher {

namespace {
constexpr const char* ARCHIVO = "indice.json";
}

void IndiceCache::cargarIndice() {
    if (std::exchange(cargado_, true))
        return;
    const QJsonObject leido = QJsonDocument::fromJson(carpeta_->leerBinario(ARCHIVO).value_or("")).object();
    for (auto miembro = leido.begin(); miembro != leido.end(); ++miembro) {
        const QJsonArray campos = miembro->toArray();
        if (campos.size() < 3)
            continue;
        const double bytes = comoNumero(campos[0]);
        poner(miembro.key(), {std::isfinite(bytes) ? bytes : 0, campos[1].toInteger(), comoTexto(campos[2])});
    }
    cacheCambiado_ = false;
}

void IndiceCache::guardarIndice() {
    if (!cargado_ || !std::exchange(cacheCambiado_, false))
        return;
    // In order, because inserting into a JSON object anywhere but at its end moves all that follows.
    QStringList rutas = fichas_.keys();
    rutas.sort();
    QJsonObject escrito;
    for (const QString& rel : rutas) {
        const Ficha& ficha = fichas_[rel];
        escrito.insert(rel, QJsonArray{ficha.bytes, ficha.uso, ficha.md5});
    }
    carpeta_->escribirBinario(ARCHIVO, QJsonDocument(escrito).toJson(QJsonDocument::Compact));
}

std::optional<IndiceCache::Ficha> IndiceCache::ficha(const QString& rel) const {
    return fichas_.contains(rel) ? std::optional(fichas_[rel]) : std::nullopt;
}

void IndiceCache::poner(const QString& rel, const Ficha& nueva) {
    const auto anterior = ficha(rel);
    if (anterior == nueva)
        return;
    cacheTotal_ += nueva.bytes - (anterior ? anterior->bytes : 0);
    fichas_.insert(rel, nueva);
    cacheCambiado_ = true;
}

void IndiceCache::quitar(const QString& rel) {
    if (!fichas_.contains(rel))
        return;
    cacheTotal_ -= fichas_.take(rel).bytes;
    ++cacheQuitados_;
    cacheCambiado_ = true;
}

void IndiceCache::vaciar() {
    fichas_.clear();
    cacheTotal_ = 0;
    cacheCambiado_ = true;
}

} // namespace launcher
