/*
 * Works through the download queue in small steps, driven by repeated calls to seguirDescarga(). A
 * step either prepares the queue, requests one file or ends the work. The answer comes back later
 * through alBajar(), which checks it and has it stored in the game's cache, and enVuelo_ holds
 * back further steps until then. descEstado_ goes from Esperando to Bajando and ends in Hecha or
 * Parada, which no code here leaves again.
 */
#include "launcher/companion/cache/Descarga.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Memoria.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/cache/CacheJuego.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/companion/cache/IndiceCache.h"
#include "launcher/companion/cache/PendientesDescarga.h"
#include "launcher/companion/cache/UsoCache.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/shell/vigilancia/CargaCombate.h"
#include "runtime/device/Device.h"

#include <QRegularExpression>

#include <algorithm>

namespace launcher {

namespace {

/// The game has the network to itself at first.
constexpr Millis ESPERA_INICIAL = 20'000;
/// It stops short of the cap, so that the game's own files do not set off a trim at once.
constexpr double PARTE_DEL_TOPE = 0.9;
constexpr int MAX_FALLOS = 40;
constexpr int ARCHIVOS_POR_VOLCADO = 25;
constexpr int ARCHIVOS_POR_LINEA = 200;

/// Empty when the answer is the whole file.
QString defectoDe(const Respuesta& respuesta, double esperados) {
    if (!respuesta.completa())
        return respuesta.textoError();
    if (respuesta.estado >= 300)
        return format("HTTP {}", respuesta.estado);
    // A size of 0 means that it is not known, as for files of the checksum table, so there is
    // nothing to compare.
    if (esperados > 0 && respuesta.cuerpo.size() != esperados)
        return format("{} bytes, se esperaban {}", respuesta.cuerpo.size(), esperados);
    return {};
}

// Judged by name alone: wlan0 passes, and so does a wired eth0, while rmnet_data0 and lo do not.
bool esWifi(const rt::NetworkInterface& interfaz) {
    static const QRegularExpression movilOInterna(
        R"(rmnet|ccmni|mobile|pdp|wwan|radio|seth|usb|^lo\d*$|loopback)",
        QRegularExpression::CaseInsensitiveOption);
    return interfaz.active && !interfaz.name.contains(movilOInterna);
}

} // namespace

double Descarga::topeMB() const {
    return descMaxMB_ > 0 ? descMaxMB_ : UsoCache::CACHE_MAX_MB;
}

double Descarga::tope() const {
    return topeMB() * MEGA;
}

void Descarga::seguirDescarga() {
    const bool acabada = descEstado_ == EstadoDescarga::Hecha || descEstado_ == EstadoDescarga::Parada;
    if (!activa() || acabada || !marcha().juegoArrancado || !cacheRecursos_->enMarcha())
        return;
    // While a file is in flight the cadence is not asked at all.
    if (enVuelo_ || !descMirado_.toca(now()))
        return;
    // The wait counts from the first call that gets this far, not from the start of the program.
    if (!descInicio_)
        descInicio_ = now();
    if (now() - *descInicio_ < ESPERA_INICIAL || enPausa())
        return;
    if (!protegido({"descarga completa: parada por un error: "}, [this] { darPaso(); }))
        descEstado_ = EstadoDescarga::Parada;
}

bool Descarga::enPausa() {
    QString motivo;
    if (marcha().enSegundoPlano)
        motivo = "segundo plano";
    else if (cargaCombate_->cargandoCombate())
        motivo = "carga de un combate";
    else if (!redPermitida())
        motivo = "sin Wi-Fi (modo «solo Wi-Fi»)";

    // Only a change of reason is logged, so a long pause gives one line and its end another. A
    // file already in flight is not interrupted.
    if (std::exchange(descPausa_, motivo) != motivo)
        paso("descarga completa: " + (motivo.isEmpty() ? "sigue" : format("en pausa ({})", motivo)));
    return !motivo.isEmpty();
}

bool Descarga::redPermitida() const {
    // An interface list that is not available counts as permission, but an empty one does not, as
    // any_of finds nothing in it.
    return descModo_ >= 2 || leerO(false, [this] {
               const auto interfaces = rt::deviceOf(*this).system().networkInterfaces();
               return !interfaces || std::ranges::any_of(*interfaces, esWifi);
           });
}

void Descarga::darPaso() {
    if (!cola_->preparada())
        return preparar();
    if (!cacheJuego_->cacheAble())
        return;

    const auto holgura = cacheJuego_->holgura();
    // The free room is added to what is stored, so the limit stays put as files come in. With a
    // cap of 2000 MB, 500 stored and room for 300, it is 800, and work ends at 720.
    const double limite = holgura ? std::min(tope(), bytesGuardados() + *holgura) : tope();
    if (bytesGuardados() >= PARTE_DEL_TOPE * limite)
        terminarDescarga(format("tope de espacio ({})", mb(limite)));
    else if (const auto archivo = cola_->siguiente())
        bajarUno(*archivo);
    else
        terminarDescarga("todo guardado");
}

void Descarga::preparar() {
    cola_->prepararDescarga();
    // The state stays as it was, and a later step tries again.
    if (!cola_->preparada())
        return;
    descEstado_ = cola_->total() > 0 ? EstadoDescarga::Bajando : EstadoDescarga::Hecha;
    if (cola_->total() == 0)
        hud_->avisoHud("Todo el juego ya está guardado en el móvil");
}

void Descarga::bajarUno(const Archivo& archivo) {
    enVuelo_ = true;
    // The file is captured by value, because the caller's own is gone when the answer comes.
    web().pedir({.url = archivo.origen}, {this, [this, archivo](const Respuesta& respuesta) {
                                              enVuelo_ = false;
                                              // Asked again here, since the option may have
                                              // changed while the file was on its way; the answer
                                              // is then dropped.
                                              if (opciones().cacheSi())
                                                  alBajar(archivo, respuesta);
                                          }});
}

void Descarga::alBajar(const Archivo& archivo, const Respuesta& respuesta) {
    if (const QString defecto = defectoDe(respuesta, archivo.size); !defecto.isEmpty()) {
        paso(descFallos_, format("descarga completa: no se pudo bajar {} ({})", archivo.origen, defecto));
        // Both conditions must hold: 40 failures after 500 stored files do not stop the work, but
        // 40 after 39 do.
        if (const int fallos = descFallos_.cuenta(); fallos >= MAX_FALLOS && fallos > descHechos_) {
            descEstado_ = EstadoDescarga::Parada;
            pasoError(
                format("descarga completa: demasiados fallos ({}): parada hasta la próxima partida", fallos));
        }
        return;
    }
    try {
        // An empty body gets this far only when no positive size was expected, and is passed over
        // without counting as a failure.
        if (!respuesta.cuerpo.isEmpty())
            guardarComoElJuego(archivo, respuesta.cuerpo);
    } catch (const rt::Error& error) {
        paso(descFallos_,
             format("descarga completa: no se pudo guardar {}: {}", archivo.origen, error.message()));
    }
}

void Descarga::guardarComoElJuego(const Archivo& archivo, const QByteArray& bytes) {
    if (!cacheJuego_->puedeGuardar(archivo.direccion))
        return;
    // Announced before anything is stored. The queue has already moved past this file, so
    // siguientes() gives those after it.
    pendientes_->anunciar(archivo, cola_->siguientes(ARCHIVOS_POR_VOLCADO));
    if (!cacheJuego_->guardar(archivo.direccion, bytes, archivo.md5))
        return;
    pendientes_->guardado(archivo);
    ++descHechos_;
    const auto tamano = static_cast<double>(bytes.size());
    // Each stored size is added in one place: poner() raises the index's own total, and descBytes_
    // takes files without a rel or with a record already there. Adding to both would count the
    // file twice in bytesGuardados().
    if (archivo.rel.isEmpty() || indice_->ficha(archivo.rel))
        descBytes_ += tamano;
    else
        indice_->poner(archivo.rel,
                       IndiceCache::deDescarga(tamano, archivo.md5, wallTime().toSecsSinceEpoch()));

    // The game's index is flushed before ours, which leaves out records that the game's index on
    // disk lacks. The pending files are marked as indexed only if our write succeeds.
    if (descHechos_ % ARCHIVOS_POR_VOLCADO == 0) {
        cacheJuego_->volcarIndiceDelJuego();
        if (indice_->guardarIndice())
            pendientes_->indexados();
    }
    if (descHechos_ % ARCHIVOS_POR_LINEA == 0) {
        paso(format("descarga completa: {}/{} archivos ({} guardados) · {}", descHechos_, cola_->total(),
                    mb(bytesGuardados()), memoria()));
    }
}

void Descarga::terminarDescarga(const QString& motivo) {
    descEstado_ = EstadoDescarga::Hecha;
    bool volcado = false;
    // volcado stays false if the flush throws, and the pending list is then not closed. Our index
    // is still written, as guardarIndice() comes first in the condition below.
    callado([&] {
        cacheJuego_->volcarIndiceDelJuego();
        volcado = true;
    });
    if (indice_->guardarIndice() && volcado)
        pendientes_->terminar();
    // segundos() needs a prepared queue, which darPaso() has made sure of before it comes here.
    paso(format("descarga completa: TERMINADA ({}): {} archivos bajados en esta partida en {} s · en el "
                "móvil {} · {}",
                motivo, descHechos_, cola_->segundos(), mb(bytesGuardados()), memoria()));
    if (descHechos_ > 0)
        hud_->avisoHud(
            format("Juego descargado en el móvil ({} MB)", rt::roundToInt(bytesGuardados() / MEGA)));
}

double Descarga::bytesGuardados() const {
    return indice_->cacheTotal() + descBytes_;
}

std::optional<Descarga::Avance> Descarga::avance() const {
    if (descEstado_ != EstadoDescarga::Bajando)
        return std::nullopt;
    // The position also counts files that were skipped, failed or are still in flight, so it can
    // run ahead of descHechos_.
    return Avance{cola_->posicion(), cola_->total(), descPausa_};
}

QString Descarga::textoDescarga() const {
    if (!activa())
        return "no";
    if (!cola_->preparada())
        return rt::toText(descEstado_);
    return format("{} {}/{} ({} bajados, {} MB){}", descEstado_, cola_->posicion(), cola_->total(),
                  descHechos_, rt::roundToInt(bytesGuardados() / MEGA),
                  descPausa_.isEmpty() ? QString() : " pausa: " + descPausa_);
}

} // namespace launcher
