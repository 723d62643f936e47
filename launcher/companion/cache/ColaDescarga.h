#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class CacheJuego;
class CacheRecursos;

/// The files that the pre-download has to fetch: those of the game's checksum list, then the listed ones, and
/// among these the equipment pictures last. It is built once in a run.
class ColaDescarga final : public Funcion {
public:
    struct Archivo {
        /// Where it is downloaded from, and the address by which the game will ask for it.
        QString origen;
        QString direccion;
        QString md5;
        /// Both are known for listed files only.
        double size = 0;
        QString rel;
    };

    /// Does nothing while the game's resource base is not a web address.
    void prepararDescarga();
    bool preparada() const { return descT0_.has_value(); }
    /// The next file that the cache does not hold by now; nothing at the end.
    std::optional<Archivo> siguiente();
    /// Those from the position on, however many of them the cache holds by now.
    std::vector<Archivo> siguientes(int cuantos) const;

    int posicion() const { return descPos_; }
    int total() const { return static_cast<int>(descCola_.size()); }
    int segundos() const { return segundosDesde(*descT0_); }

private:
    std::vector<Archivo> delSq(const QString& base) const;
    std::vector<Archivo> deLaLista(const QString& base) const;

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CacheRecursos> cacheRecursos_{this};

    std::vector<Archivo> descCola_;
    int descPos_ = 0;
    std::optional<Millis> descT0_;
};

} // namespace launcher
