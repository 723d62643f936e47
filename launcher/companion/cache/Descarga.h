#pragma once

#include "launcher/base/Cadencia.h"
#include "launcher/base/Funcion.h"
#include "launcher/companion/cache/ColaDescarga.h"

namespace launcher {

class CargaCombate;
class Hud;
class IndiceCache;
class PendientesDescarga;
struct Respuesta;

enum class EstadoDescarga { Esperando, Bajando, Hecha, Parada };

/// Downloads the game's files ahead of need, one at a time, when the ticket asks for it.
class Descarga final : public Funcion {
public:
    struct Avance {
        int hechos = 0;
        int total = 0;
        /// Empty while it runs.
        QString pausa;
    };

    /// From the ticket. Mode 1 is Wi-Fi only, a higher one any network, and any other off.
    void configurar(int modo, double maxMB) {
        descModo_ = modo;
        descMaxMB_ = maxMB;
    }
    bool activa() const { return descModo_ > 0; }
    /// The mebibytes that the ticket lets the cache take: a missing, unreadable or non-positive cap leaves
    /// the cache's usual one.
    double topeMB() const;
    /// The same in bytes.
    double tope() const;

    void seguirDescarga();
    /// Nothing unless a queue is being worked through.
    std::optional<Avance> avance() const;
    QString textoDescarga() const;

private:
    using Archivo = ColaDescarga::Archivo;

    bool enPausa();
    bool redPermitida() const;
    void darPaso();
    void preparar();
    void bajarUno(const Archivo& archivo);
    void alBajar(const Archivo& archivo, const Respuesta& respuesta);
    void guardarComoElJuego(const Archivo& archivo, const QByteArray& bytes);
    void terminarDescarga(const QString& motivo);
    double bytesGuardados() const;

    Usa<CacheJuego> cacheJuego_{this};
    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<CargaCombate> cargaCombate_{this};
    Usa<ColaDescarga> cola_{this};
    Usa<Hud> hud_{this};
    Usa<IndiceCache> indice_{this};
    Usa<PendientesDescarga> pendientes_{this};

    int descModo_ = 0;
    double descMaxMB_ = 0;
    EstadoDescarga descEstado_ = EstadoDescarga::Esperando;
    QString descPausa_;
    Cadencia descMirado_{120};
    std::optional<Millis> descInicio_;
    bool enVuelo_ = false;
    int descHechos_ = 0;
    /// Stored in this run, and not in the index.
    double descBytes_ = 0;
    Tope descFallos_{5};
};

} // namespace launcher

template <>
struct rt::EnumNames<launcher::EstadoDescarga> {
    static constexpr std::array names{"esperando", "bajando", "hecha", "parada"};
};
