#include "launcher/companion/cache/ListaCache.h"

#include "runtime/codec/Compression.h"
#include "runtime/core/Conversions.h"
#include "runtime/core/Error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace launcher {

namespace {

/// Several times what the most files that are ever kept would need.
constexpr qsizetype MAX_LISTA = 32 * 1024 * 1024;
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
        return valida_ ? std::optional(std::move(lista_)) : std::nullopt;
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
                resto_ += parte;
                return;
            }
            ++tabsDelResto_;
            if (enCabecera() && tabsDelResto_ == 2) {
                resto_ += parte.first(tab);
                restoCompleto_ = true;
                return;
            }
            if (tabsDelResto_ == CAMPOS_ENTRADA)
                throw demasiadosCampos();
            resto_ += parte.first(tab + 1);
            parte = parte.sliced(tab + 1);
        }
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
        lista_.version = QString::fromUtf8(campos[1]);
        valida_ = campos[0] == "QFCACHE1" && lista_.version.size() >= MIN_VERSION;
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
        ListaCache::Entrada& entrada = lista_.entradas.emplace_back();
        entrada.rel = QString::fromUtf8(campos[0]);
        entrada.md5 = std::move(md5);
        const double size = leerTamano(campos[2]);
        entrada.size = std::isfinite(size) && size > 0 ? size : 0;
        entrada.path = campos[3].isEmpty() ? entrada.rel : QString::fromUtf8(campos[3]);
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

std::optional<ListaCache> leerLista(const QByteArray& comprimida) {
    Lector lector;
    rt::zlibInflateInPieces(comprimida, MAX_LISTA, [&](QByteArrayView trozo) { lector.tomar(trozo); });
    return lector.acabar();
}

} // namespace launcher
