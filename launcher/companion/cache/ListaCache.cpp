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

/// Reads the inflated list as it comes, a piece at a time. It keeps the fields of the line in hand, and of
/// the lines before it only the entries taken, so that no list costs more than what it holds.
class Lector {
public:
    void tomar(QByteArrayView trozo) {
        while (!trozo.isEmpty()) {
            const qsizetype corte =
                std::find_if(trozo.begin(), trozo.end(), [](char c) { return c == '\t' || c == '\n'; }) -
                trozo.begin();
            if (campo_ < std::ssize(campos_))
                campos_[campo_] += trozo.first(corte);
            if (corte == trozo.size())
                return;
            if (trozo[corte] == '\t')
                siguienteCampo();
            else
                acabarLinea();
            trozo = trozo.sliced(corte + 1);
        }
    }

    std::optional<ListaCache> acabar() {
        acabarLinea();
        return valida_ ? std::optional(std::move(lista_)) : std::nullopt;
    }

private:
    bool enCabecera() const { return lineas_ == 0; }

    void siguienteCampo() {
        // Fields that the header adds are of no use here, and an entry has no more than its four.
        if (++campo_ >= CAMPOS_ENTRADA && !enCabecera())
            throw rt::Error(rt::format("una línea tiene más de {} campos", CAMPOS_ENTRADA));
    }

    void acabarLinea() {
        if (enCabecera())
            leerCabecera();
        else if (campo_ > 0 || !campos_[0].isEmpty())
            leerEntrada();
        else
            return;
        ++lineas_;
        campo_ = 0;
        for (QByteArray& campo : campos_)
            campo.clear();
    }

    void leerCabecera() {
        const QString version = QString::fromUtf8(campos_[1]);
        valida_ = campos_[0] == "QFCACHE1" && version.size() >= MIN_VERSION;
        lista_.version = version;
    }

    void leerEntrada() {
        if (lineas_ > MAX_ENTRADAS_LISTA)
            throw rt::Error(rt::format("más de {} archivos", MAX_ENTRADAS_LISTA));
        const QString md5 = QString::fromUtf8(campos_[1]);
        if (!valida_ || campo_ < 2 || campos_[0].isEmpty() || md5.size() < MIN_MD5)
            return;
        const QString rel = QString::fromUtf8(campos_[0]);
        const double size = rt::toNumber(QString::fromUtf8(campos_[2]));
        lista_.entradas.push_back({.rel = rel,
                                   .md5 = md5,
                                   .size = std::isfinite(size) && size > 0 ? size : 0,
                                   .path = campos_[3].isEmpty() ? rel : QString::fromUtf8(campos_[3])});
    }

    std::array<QByteArray, CAMPOS_ENTRADA> campos_;
    qsizetype campo_ = 0;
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
