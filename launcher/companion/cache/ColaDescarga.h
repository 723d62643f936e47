#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/cache/ListaCache.h"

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
    int total() const { return static_cast<int>(delSq_.size() + listados_.size()); }
    int segundos() const { return segundosDesde(*descT0_); }

private:
    /// A file of the game's checksum list: the key as the table writes it, and its version, in the queue's
    /// own strip of texts.
    struct DelSq {
        TiraTextos::Trozo clave;
        TiraTextos::Trozo md5;
    };

    /// Queues those that the game's cache does not hold yet, and answers how many it held.
    qsizetype ponerDelSq();
    /// The places of the list's entries that gave the game's table their keys, in the table's order.
    std::vector<int> clavesPuestas() const;
    std::vector<int> deLaLista() const;
    Archivo archivo(int posicion) const;

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CacheRecursos> cacheRecursos_{this};

    // The queue holds what the game's table and the list hold already, and makes each file's addresses as
    // it comes to it.
    QString base_;
    TiraTextos textosSq_;
    std::vector<DelSq> delSq_;
    /// The list that the queue was made from, and the places in it of the files to fetch, in order. It is the
    /// held one, which a new resource base changes in place, so the addresses are made from the queue's base.
    std::shared_ptr<const ListaCache> lista_;
    QString baseMinusculas_;
    std::vector<int> listados_;
    int descPos_ = 0;
    std::optional<Millis> descT0_;
};

} // namespace launcher
