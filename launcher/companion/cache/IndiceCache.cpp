#include "launcher/companion/cache/IndiceCache.h"

#include "launcher/base/CarpetaCache.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CacheJuego.h"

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
    if (!cargado_ || !cacheCambiado_)
        return;
    // A run killed after this write must not find records of files that the game's index forgets, so that
    // index goes to storage first, and a record whose file it lacks stays out until it has it.
    std::optional<Ref<rt::Dictionary>> delJuego;
    if (!fichas_.isEmpty() && !(delJuego = juegoEnDisco()))
        return;
    // In order, because inserting into a JSON object anywhere but at its end moves all that follows.
    QStringList rutas = fichas_.keys();
    rutas.sort();
    QJsonObject escrito;
    bool retenidas = false;
    for (const QString& rel : rutas) {
        if (!cacheJuego_->tiene(*delJuego, rel)) {
            retenidas = true;
            continue;
        }
        const Ficha& ficha = fichas_[rel];
        escrito.insert(rel, QJsonArray{ficha.bytes, ficha.uso, ficha.md5});
    }
    cacheCambiado_ = retenidas;
    carpeta_->escribirBinario(ARCHIVO, QJsonDocument(escrito).toJson(QJsonDocument::Compact),
                              rt::Durability::Index);
}

std::optional<Ref<rt::Dictionary>> IndiceCache::juegoEnDisco() const {
    // Without the resource base no record can be matched with the game's keys.
    return cacheJuego_->cacheBase().isEmpty() ? std::nullopt : cacheJuego_->indiceEnDisco();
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
