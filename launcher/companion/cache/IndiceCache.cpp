#include "launcher/companion/cache/IndiceCache.h"

#include "launcher/base/CarpetaCache.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CacheJuego.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace launcher {

namespace {

constexpr const char* ARCHIVO = "indice.json";
constexpr qint64 SEGUNDOS_SIN_USO = 30 * 24 * 60 * 60;
/// Whole numbers below this print as integers; it is where doubles stop holding every one.
constexpr double ENTERO_EXACTO = 9007199254740992.0;
/// Few enough that making one again costs little, and enough that a write of a full cache joins few texts.
constexpr qsizetype POR_BLOQUE = 256;

bool sinEscapes(const QByteArray& texto) {
    return std::ranges::none_of(texto, [](char letra) {
        return letra == '"' || letra == '\\' || static_cast<unsigned char>(letra) < 0x20;
    });
}

void ponerTexto(QByteArray& salida, const QString& texto) {
    salida += '"';
    const QByteArray utf8 = texto.toUtf8();
    if (sinEscapes(utf8)) {
        salida += utf8;
        salida += '"';
        return;
    }
    for (const char letra : utf8) {
        if (letra == '"' || letra == '\\') {
            salida += '\\';
            salida += letra;
        } else if (static_cast<unsigned char>(letra) < 0x20) {
            salida += "\\u00";
            salida += QByteArray::number(static_cast<unsigned char>(letra), 16).rightJustified(2, '0');
        } else {
            salida += letra;
        }
    }
    salida += '"';
}

void ponerNumero(QByteArray& salida, double numero) {
    if (!std::isfinite(numero))
        numero = 0;
    if (std::trunc(numero) == numero && std::abs(numero) < ENTERO_EXACTO)
        salida += QByteArray::number(static_cast<qint64>(numero));
    else
        salida += QByteArray::number(numero, 'g', QLocale::FloatingPointShortest);
}

/// What a record is in the file: a member of its JSON object. Written by hand, because at a full cache the
/// general writer took most of a frame for each write of the index.
QByteArray textoDe(const QString& rel, const IndiceCache::Ficha& ficha) {
    QByteArray texto;
    texto.reserve(3 * rel.size() + ficha.md5.size() + 40);
    ponerTexto(texto, rel);
    texto += ":[";
    ponerNumero(texto, ficha.bytes);
    texto += ',';
    texto += QByteArray::number(ficha.uso);
    texto += ',';
    ponerTexto(texto, ficha.md5);
    texto += ']';
    return texto;
}

/// Those of an index that may be missing.
const rt::Dictionary::Entries& entradasDe(const Ref<rt::Dictionary>& indice) {
    static const rt::Dictionary::Entries ninguna;
    return indice ? indice->entries() : ninguna;
}

} // namespace

IndiceCache::Ficha IndiceCache::deDescarga(double bytes, const QString& md5, qint64 ahora) {
    return {bytes, ahora - SEGUNDOS_SIN_USO, md5};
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

int IndiceCache::conservarLosDelJuego() {
    if (!cargado_ || cacheJuego_->cacheBase().isEmpty())
        return 0;
    const auto delJuego = cacheJuego_->indiceEnDisco();
    if (!delJuego)
        return 0;
    // Every record, also those that an earlier game found in the index.
    if (porComprobar_.size() != fichas_.size())
        porComprobar_ = QSet<QString>(fichas_.keyBegin(), fichas_.keyEnd());
    const QSet<QString> perdidos = comprobar(entradasDe(*delJuego));
    for (const QString& rel : perdidos)
        olvidar(rel);
    // While the game loads, so that the first write of a full cache's index does not join every record then.
    rehacerBloques();
    return static_cast<int>(perdidos.size());
}

bool IndiceCache::guardarIndice() {
    if (!cargado_)
        return false;
    if (!cacheCambiado_ && !carpeta_->fallida(ARCHIVO))
        return true;
    // A run killed after this write must not find records of files that the game's index forgets, so that
    // index goes to storage first, and a record whose file it lacks stays out until it has it.
    std::optional<Ref<rt::Dictionary>> delJuego;
    if (!fichas_.isEmpty() && !(delJuego = juegoEnDisco()))
        return false;
    if (delJuego)
        comprobar(entradasDe(*delJuego));
    const bool quedan = !porComprobar_.isEmpty();
    // A write that fails leaves the file as it was, so the next call writes it again.
    cacheCambiado_ = true;
    if (!carpeta_->escribirIndice(ARCHIVO, texto()))
        return false;
    cacheCambiado_ = quedan;
    return true;
}

QSet<QString> IndiceCache::comprobar(const rt::Dictionary::Entries& guardados) {
    if (baseComprobada_ != cacheJuego_->cacheBase()) {
        bloques_.clear();
        bloqueDe_.clear();
        porComprobar_ = QSet<QString>(fichas_.keyBegin(), fichas_.keyEnd());
        baseComprobada_ = cacheJuego_->cacheBase();
    }
    const QSet<QString> faltan = faltanEn(guardados);
    for (const QString& rel : std::as_const(porComprobar_)) {
        if (faltan.contains(rel))
            quitarDeBloque(rel);
        else
            ponerEnBloque(rel);
    }
    porComprobar_ = faltan;
    return faltan;
}

QSet<QString> IndiceCache::faltanEn(const rt::Dictionary::Entries& guardados) const {
    // A lookup makes no text but the value that it finds, and a walk along the game's index makes every key
    // and value in it: even for all the records of a full cache, one lookup each costs less.
    QSet<QString> faltan;
    for (const QString& rel : porComprobar_) {
        if (const auto guardado = guardados.constFind(claveDe(rel));
            guardado == guardados.cend() || !guardado->toBool())
            faltan.insert(rel);
    }
    return faltan;
}

QString IndiceCache::claveDe(const QString& rel) const {
    return nombreSO(*baseComprobada_ + rel.toLower());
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
    porComprobar_.insert(rel);
    cacheCambiado_ = true;
}

void IndiceCache::quitar(const QString& rel) {
    if (!fichas_.contains(rel))
        return;
    olvidar(rel);
    ++cacheQuitados_;
}

void IndiceCache::olvidar(const QString& rel) {
    cacheTotal_ -= fichas_.take(rel).bytes;
    porComprobar_.remove(rel);
    quitarDeBloque(rel);
    cacheCambiado_ = true;
}

void IndiceCache::vaciar() {
    fichas_.clear();
    cacheTotal_ = 0;
    cacheCambiado_ = true;
    bloques_.clear();
    bloqueDe_.clear();
    porComprobar_.clear();
}

void IndiceCache::ponerEnBloque(const QString& rel) {
    auto bloque = bloqueDe_.constFind(rel);
    if (bloque == bloqueDe_.cend()) {
        if (bloques_.empty() || bloques_.back().lineas.size() >= POR_BLOQUE)
            bloques_.emplace_back();
        bloque = bloqueDe_.insert(rel, bloques_.size() - 1);
    }
    Bloque& suyo = bloques_[*bloque];
    suyo.lineas.insert(rel, textoDe(rel, fichas_[rel]));
    suyo.cambiado = true;
}

void IndiceCache::quitarDeBloque(const QString& rel) {
    if (const auto bloque = bloqueDe_.constFind(rel); bloque != bloqueDe_.cend()) {
        bloques_[*bloque].lineas.remove(rel);
        bloques_[*bloque].cambiado = true;
        bloqueDe_.erase(bloque);
    }
}

void IndiceCache::rehacerBloques() {
    for (Bloque& bloque : bloques_) {
        if (!std::exchange(bloque.cambiado, false))
            continue;
        bloque.texto.clear();
        for (const QByteArray& linea : std::as_const(bloque.lineas)) {
            if (!bloque.texto.isEmpty())
                bloque.texto += ',';
            bloque.texto += linea;
        }
    }
}

rt::DiskWriter::Content IndiceCache::texto() {
    rehacerBloques();
    std::vector<QByteArray> textos;
    textos.reserve(bloques_.size());
    for (const Bloque& bloque : bloques_) {
        if (!bloque.texto.isEmpty())
            textos.push_back(bloque.texto);
    }
    // Joined where the file is written: at a full cache that is megabytes.
    return [textos = std::move(textos)] {
        qsizetype bytes = 2;
        for (const QByteArray& texto : textos)
            bytes += texto.size() + 1;
        QByteArray escrito;
        escrito.reserve(bytes);
        escrito += '{';
        for (const QByteArray& texto : textos) {
            if (escrito.size() > 1)
                escrito += ',';
            escrito += texto;
        }
        escrito += '}';
        return escrito;
    };
}

} // namespace launcher
