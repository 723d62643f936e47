#include "launcher/companion/cache/ListaCache.h"

#include "runtime/codec/Compression.h"
#include "runtime/core/Conversions.h"
#include "runtime/core/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace launcher {

namespace {

/// Several times what the most files that are ever kept would need: 60,000 of them with paths of a few
/// hundred bytes come to some 15 MB.
constexpr qsizetype MEGABYTE = 1024 * 1024;
constexpr qsizetype MAX_LISTA = 32 * MEGABYTE;
// Each text is found in the strip by 32 bits.
static_assert(MAX_LISTA <= std::numeric_limits<std::uint32_t>::max());
constexpr QByteArrayView CABECERA = "QFCACHE1";
/// A text may begin with a byte order mark, which is not part of its first line when it is read as UTF-8.
constexpr QByteArrayView MARCA = "\xEF\xBB\xBF";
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

QByteArrayView sinMarca(QByteArrayView linea) {
    return linea.startsWith(MARCA) ? linea.sliced(MARCA.size()) : linea;
}

/// The characters of a field, as the list's text has them. Fields are mostly ASCII, which need no decoding.
qsizetype caracteres(QByteArrayView campo) {
    const bool ascii =
        std::ranges::all_of(campo, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? campo.size() : TiraTextos::desdeUtf8(campo).size();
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
        constexpr qsizetype MAX_CABECERA = MARCA.size() + CABECERA.size() + 1 + qsizetype{4} * MAX_VERSION;
        const qsizetype sitio = std::max<qsizetype>(0, MAX_CABECERA + 1 - resto_.size());
        resto_ += parte.first(std::min(parte.size(), sitio));
        if (resto_.size() <= MAX_CABECERA)
            return;
        if (const QByteArrayView cabecera = sinMarca(resto_);
            cabecera.startsWith(CABECERA) && cabecera.at(CABECERA.size()) == '\t')
            throw versionLarga();
        restoCompleto_ = true;
    }

    static rt::Error versionLarga() {
        return rt::Error(rt::format("la versión tiene más de {} caracteres", MAX_VERSION));
    }

    void leerLinea(QByteArrayView linea) {
        if (linea.isEmpty() && !enCabecera())
            return;
        if (enCabecera())
            linea = sinMarca(linea);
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
        // Read as every other field is: a byte order mark here is a character of the version, which goes back
        // to the service as it came.
        lista_.version = TiraTextos::desdeUtf8(campos[1]);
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
        if (caracteres(campos[1]) < MIN_MD5)
            return;
        comprobarRuta(campos[0]);
        comprobarRuta(campos[3]);
        const double size = leerTamano(campos[2]);
        lista_.anadir(campos[0], campos[1], std::isfinite(size) && size > 0 ? size : 0);
        if (!campos[3].isEmpty() && campos[3] != campos[0])
            lista_.ponerPath(campos[3]);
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
    const auto otro = std::ranges::lower_bound(paths_, posicion, {}, &decltype(paths_)::value_type::first);
    if (otro != paths_.end() && otro->first == posicion)
        return textosPaths_.texto(otro->second);
    return rel(posicion);
}

int ListaCache::compararClave(qsizetype posicion, QStringView clave) const {
    // The key is the base, then `rel`: the base decides unless the other key begins with all of it.
    const qsizetype enLaBase = std::min(base_.size(), clave.size());
    if (const int orden = QStringView(base_).first(enLaBase).compare(clave.first(enLaBase)); orden != 0)
        return orden;
    if (clave.size() < base_.size())
        return 1;
    return textos_.comparar(relDe(posicion), clave.sliced(base_.size()));
}

TiraTextos::Trozo ListaCache::md5De(qsizetype posicion) const {
    const std::uint32_t fin = posicion + 1 < size() ? entrada(posicion + 1).rel : textos_.largo();
    const std::uint32_t inicio = entrada(posicion).md5;
    return {inicio, fin - inicio};
}

void ListaCache::anadir(QByteArrayView rel, QByteArrayView md5, double tamano) {
    const std::uint32_t inicio = textos_.anadirUtf8(rel).inicio;
    entradas_.append({inicio, textos_.anadirUtf8(md5).inicio, tamano});
}

void ListaCache::ponerPath(QByteArrayView path) {
    paths_.emplace_back(entradas_.size() - 1, textosPaths_.anadirUtf8(path));
}

void ListaCache::ajustar() {
    textos_.ajustar();
    textosPaths_.ajustar();
    entradas_.squeeze();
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
