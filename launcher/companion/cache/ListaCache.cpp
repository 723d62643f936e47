#include "launcher/companion/cache/ListaCache.h"

#include "runtime/codec/Compression.h"
#include "runtime/core/Conversions.h"
#include "runtime/core/Error.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace launcher {

namespace {

/// Several times what the most files that are ever kept would need: 60,000 of them with paths of a few
/// hundred bytes come to some 15 MB.
constexpr qsizetype MEGABYTE = 1024 * 1024;
constexpr qsizetype MAX_LISTA = 32 * MEGABYTE;
constexpr QByteArrayView CABECERA = "QFCACHE1";
constexpr int MIN_VERSION = 4;
constexpr int MIN_MD5 = 3;
constexpr int CAMPOS_ENTRADA = 4;

/// Sizes are plain digits but for odd lists, and the general rule costs a pattern match for each of many
/// thousands of entries.
double leerTamano(QByteArrayView campo) {
    constexpr qsizetype MAX_CIFRAS = 15;
    if (campo.isEmpty() || campo.size() > MAX_CIFRAS ||
        !std::ranges::all_of(campo, [](char c) { return c >= '0' && c <= '9'; }))
        return rt::toNumber(QString::fromUtf8(campo));
    double valor = 0;
    for (const char cifra : campo)
        valor = valor * 10 + (cifra - '0');
    return valor;
}

/// A resource base that fits, and most do, goes in front of `rel` in the text's own memory, and the key
/// that it makes takes the place of `rel`. A key made beside its `rel` would not fit where the `rel` was,
/// between the versions read with it, so a list of long paths would cost its text twice over for good.
constexpr qsizetype SITIO_BASE = 64;

/// The room is no larger than `rel` itself. A short `rel` that the base does not fit leaves a hole no larger
/// than the room would have taken, of a size that later small texts fill, while room beyond its size would
/// cost every entry of a list of many short paths more than its text.
QString conSitioParaLaBase(QByteArrayView rel) {
    QString texto;
    // No text has more UTF-16 units than UTF-8 bytes.
    texto.reserve(rel.size() + std::min(rel.size(), SITIO_BASE));
    texto.resize(rel.size());
    // Decoded where it stays, as the text would be read, with no passing copy for each of many entries.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    texto.truncate(utf8.appendToBuffer(texto.data(), rel) - texto.constData());
    return texto;
}

/// Puts the new base where the old one was, in place when there is room.
void cambiarBase(QString& clave, qsizetype antigua, const QString& base) {
    const qsizetype rel = clave.size() - antigua;
    const qsizetype largo = base.size() + rel;
    if (largo > clave.capacity()) {
        clave = base + QStringView(clave).sliced(antigua).toString();
        return;
    }
    if (largo > clave.size())
        clave.resize(largo);
    QChar* datos = clave.data();
    std::memmove(datos + base.size(), datos + antigua, static_cast<std::size_t>(rel) * sizeof(QChar));
    std::copy(base.cbegin(), base.cend(), datos);
    clave.resize(largo);
}

/// Reads the inflated list as it comes, a piece at a time, line by line. Of a line that runs on into the next
/// piece it keeps only the fields that it reads, and of the lines before only the entries taken, so that no
/// list costs more than what it holds.
class Lector {
public:
    void tomar(QByteArrayView trozo) {
        for (qsizetype fin = trozo.indexOf('\n'); fin >= 0; fin = trozo.indexOf('\n')) {
            if (resto_.isEmpty()) {
                leerLinea(trozo.first(fin));
            } else {
                seguirResto(trozo.first(fin));
                leerLinea(resto_);
                resto_.truncate(0);
            }
            tabsDelResto_ = 0;
            restoCompleto_ = false;
            trozo = trozo.sliced(fin + 1);
        }
        seguirResto(trozo);
    }

    std::optional<ListaCache> acabar() {
        leerLinea(resto_);
        if (!valida_)
            return std::nullopt;
        lista_.ajustar();
        return std::move(lista_);
    }

private:
    using Campos = std::array<QByteArrayView, CAMPOS_ENTRADA>;

    bool enCabecera() const { return lineas_ == 0; }

    static rt::Error demasiadosCampos() {
        return rt::Error(rt::format("una línea tiene más de {} campos", CAMPOS_ENTRADA));
    }

    /// What the header adds after its version is of no use, and an entry has no more than its four fields.
    void seguirResto(QByteArrayView parte) {
        while (!restoCompleto_) {
            const qsizetype tab = parte.indexOf('\t');
            if (tab < 0) {
                if (enCabecera())
                    tomarDeCabecera(parte);
                else
                    resto_ += parte;
                return;
            }
            ++tabsDelResto_;
            if (enCabecera() && tabsDelResto_ == 2) {
                tomarDeCabecera(parte.first(tab));
                restoCompleto_ = true;
                return;
            }
            if (tabsDelResto_ == CAMPOS_ENTRADA)
                throw demasiadosCampos();
            resto_ += parte.first(tab + 1);
            parte = parte.sliced(tab + 1);
        }
    }

    /// A header that runs on beyond its longest version is damaged, or no header at all.
    void tomarDeCabecera(QByteArrayView parte) {
        constexpr qsizetype MAX_CABECERA = CABECERA.size() + 1 + qsizetype{4} * MAX_VERSION;
        const qsizetype sitio = std::max<qsizetype>(0, MAX_CABECERA + 1 - resto_.size());
        resto_ += parte.first(std::min(parte.size(), sitio));
        if (resto_.size() <= MAX_CABECERA)
            return;
        if (resto_.startsWith(CABECERA) && resto_.at(CABECERA.size()) == '\t')
            throw versionLarga();
        restoCompleto_ = true;
    }

    static rt::Error versionLarga() {
        return rt::Error(rt::format("la versión tiene más de {} caracteres", MAX_VERSION));
    }

    void leerLinea(QByteArrayView linea) {
        if (linea.isEmpty() && !enCabecera())
            return;
        // The header is cut after its version, an entry after its fourth field.
        const int maximo = enCabecera() ? 2 : CAMPOS_ENTRADA;
        Campos campos;
        int cuantos = 0;
        for (qsizetype tab = linea.indexOf('\t'); tab >= 0 && cuantos < maximo - 1;
             tab = linea.indexOf('\t')) {
            campos[cuantos++] = linea.first(tab);
            linea = linea.sliced(tab + 1);
        }
        if (!enCabecera() && linea.contains('\t'))
            throw demasiadosCampos();
        const qsizetype otroTab = enCabecera() ? linea.indexOf('\t') : -1;
        campos[cuantos++] = otroTab >= 0 ? linea.first(otroTab) : linea;
        if (enCabecera())
            leerCabecera(campos);
        else
            leerEntrada(campos, cuantos);
        ++lineas_;
    }

    void leerCabecera(const Campos& campos) {
        if (campos[0] != CABECERA)
            return;
        // Four bytes of UTF-8 make one character at the most.
        if (campos[1].size() > qsizetype{4} * MAX_VERSION)
            throw versionLarga();
        lista_.version = QString::fromUtf8(campos[1]);
        if (lista_.version.size() > MAX_VERSION)
            throw versionLarga();
        valida_ = lista_.version.size() >= MIN_VERSION;
    }

    void leerEntrada(const Campos& campos, int cuantos) {
        if (lineas_ > MAX_ENTRADAS_LISTA)
            throw rt::Error(rt::format("más de {} archivos", MAX_ENTRADAS_LISTA));
        // A text of fewer bytes never has more characters.
        if (!valida_ || cuantos < 3 || campos[0].isEmpty() || campos[1].size() < MIN_MD5)
            return;
        QString md5 = QString::fromUtf8(campos[1]);
        if (md5.size() < MIN_MD5)
            return;
        comprobarRuta(campos[0]);
        comprobarRuta(campos[3]);
        ListaCache::Entrada& entrada = lista_.entradas.emplace_back();
        entrada.clave = conSitioParaLaBase(campos[0]);
        entrada.md5 = std::move(md5);
        const double size = leerTamano(campos[2]);
        entrada.size = std::isfinite(size) && size > 0 ? size : 0;
        if (!campos[3].isEmpty() && campos[3] != campos[0])
            lista_.ponerPath(QString::fromUtf8(campos[3]));
    }

    static void comprobarRuta(QByteArrayView ruta) {
        if (ruta.size() > MAX_RUTA)
            throw rt::Error(rt::format("una ruta tiene más de {} bytes", MAX_RUTA));
        for (qsizetype desde = 0; desde < ruta.size();) {
            const qsizetype barra = ruta.indexOf('/', desde);
            const qsizetype hasta = barra < 0 ? ruta.size() : barra;
            if (hasta - desde > MAX_NOMBRE)
                throw rt::Error(rt::format("un nombre de la ruta tiene más de {} bytes", MAX_NOMBRE));
            desde = hasta + 1;
        }
    }

    /// The start of a line that the next piece goes on with, and how many of its tabs have come.
    QByteArray resto_;
    int tabsDelResto_ = 0;
    /// The rest of the line is of no use.
    bool restoCompleto_ = false;
    /// Lines read, the header among them; empty lines do not count.
    int lineas_ = 0;
    bool valida_ = false;
    ListaCache lista_;
};

} // namespace

QString ListaCache::path(qsizetype posicion) const {
    const auto otro = std::ranges::lower_bound(paths_, posicion, {}, &std::pair<qsizetype, QString>::first);
    if (otro != paths_.end() && otro->first == posicion)
        return otro->second;
    return rel(entradas.at(posicion)).toString();
}

void ListaCache::ponerPath(QString path) {
    paths_.emplace_back(entradas.size() - 1, std::move(path));
}

void ListaCache::ponerBase(const QString& base) {
    if (base == base_)
        return;
    for (Entrada& entrada : entradas)
        cambiarBase(entrada.clave, base_.size(), base);
    base_ = base;
}

void ListaCache::ajustar() {
    entradas.squeeze();
    paths_.shrink_to_fit();
}

std::optional<ListaCache> leerLista(const QByteArray& comprimida) {
    Lector lector;
    try {
        rt::zlibInflateInPieces(comprimida, MAX_LISTA, [&](QByteArrayView trozo) { lector.tomar(trozo); });
    } catch (const rt::Error& error) {
        // The journal tells of a damaged list in the launcher's own words.
        if (error.number() == rt::errors::oversizedData)
            throw rt::Error(rt::format("la lista descomprimida tiene más de {} MB", MAX_LISTA / MEGABYTE));
        if (error.number() == rt::errors::damagedData)
            throw rt::Error("la lista no se puede descomprimir");
        throw;
    }
    return lector.acabar();
}

} // namespace launcher
