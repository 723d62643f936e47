#include "launcher/companion/cache/CacheRecursos.h"

#include "launcher/base/CarpetaCache.h"
#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Memoria.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CacheJuego.h"
#include "launcher/companion/cache/IndiceCache.h"
#include "launcher/companion/cache/PendientesDescarga.h"
#include "launcher/companion/cache/QuitadosCache.h"
#include "launcher/companion/cache/UsoCache.h"
#include "launcher/companion/hud/Hud.h"

namespace launcher {

namespace {

constexpr const char* ARCHIVO_LISTA = "lista.bin";
/// An answer of up to so many bytes is a word, and a longer one a list.
constexpr int MAX_PALABRA = 16;
constexpr const char* APAGADA_EN_PANEL = "apagada en el panel";

} // namespace

void CacheRecursos::pedirListaCache() {
    if (cacheEstado_ != EstadoCache::SinPedir)
        return;
    if (!opciones().cacheSi()) {
        cacheEstado_ = EstadoCache::No;
        paso("caché de recursos: apagada en el panel");
        // An earlier run may have ended before it could carry out the wipe.
        indice_->cargarIndice();
        if (indice_->cacheArchivos() > 0)
            uso_->borrarCache(APAGADA_EN_PANEL);
        return;
    }

    cacheEstado_ = EstadoCache::Pidiendo;
    // Shared by every copy of the answer's handler, so that the list is held once and goes with the answer.
    const auto guardada = std::make_shared<std::optional<ListaCache>>(
        leerO(std::nullopt, [this] { return leerLista(carpeta_->leerBinario(ARCHIVO_LISTA).value()); }));
    const QString tengo = *guardada ? (*guardada)->version : QString();
    const auto alTerminar = [this, guardada, apagados = apagados_](const Respuesta& respuesta) {
        auto lista = std::exchange(*guardada, std::nullopt);
        if (apagados == apagados_)
            alResponder(respuesta, std::move(lista));
    };
    web().api("/api/app/cache", {{"tengo", tengo}}, {this, alTerminar}, ClienteWeb::Espera::Larga);
}

void CacheRecursos::alResponder(const Respuesta& respuesta, std::optional<ListaCache> guardada) {
    const bool buena = respuesta.estado == 200;
    if (buena && respuesta.cuerpo == "APAGADA") {
        cacheEstado_ = EstadoCache::Apagada;
        paso("caché de recursos: el servidor la tiene apagada: no se guarda nada más y se borra lo guardado");
        return;
    }
    if (buena && respuesta.cuerpo == "IGUAL" && guardada) {
        usarLista(std::move(*guardada),
                  format("la guardada en el móvil sigue valiendo, {} ms", respuesta.duracion));
        return;
    }
    if (respuesta.estado == 0 && guardada) {
        usarLista(std::move(*guardada), "sin respuesta del servidor: la guardada");
        return;
    }
    // Not needed any more, and a new list may be as large.
    guardada.reset();
    if (!buena || respuesta.cuerpo.size() <= MAX_PALABRA || !usarListaNueva(respuesta)) {
        cacheEstado_ = EstadoCache::Error;
        paso(format("caché de recursos: sin lista (HTTP {}{}, {} ms): esta partida sin caché de recursos",
                    respuesta.estado, respuesta.estado == 404 ? ": el servidor aún no la tiene" : "",
                    respuesta.duracion));
    }
}

bool CacheRecursos::usarListaNueva(const Respuesta& respuesta) {
    std::optional<ListaCache> lista;
    try {
        lista = leerLista(respuesta.cuerpo);
    } catch (const rt::Error& error) {
        paso("caché de recursos: lista del servidor ilegible: " + error.message());
    }
    if (!lista)
        return false;
    // Lost at a power cut, it is only asked for again.
    carpeta_->escribirBinario(ARCHIVO_LISTA, respuesta.cuerpo, rt::Durability::Unsynced);
    usarLista(std::move(*lista), format("nueva del servidor, {} KB en {} ms", respuesta.cuerpo.size() / 1024,
                                        respuesta.duracion));
    return true;
}

void CacheRecursos::usarLista(ListaCache lista, const QString& motivo) {
    cacheLista_ = std::make_shared<ListaCache>(std::move(lista));
    cacheEstado_ = EstadoCache::Lista;
    paso(format("caché de recursos: lista {} ({}): {} archivos se pueden guardar en el móvil",
                cacheLista_->version, motivo, cacheLista_->size()));
}

bool CacheRecursos::faltaInyectar() const {
    return !cacheInyectada_ && (cacheEstado_ == EstadoCache::Lista || cacheEstado_ == EstadoCache::Apagada);
}

bool CacheRecursos::esperaInyeccion() const {
    return faltaInyectar() || uso_->borradoPendiente();
}

bool CacheRecursos::juegoPreparado() const {
    if (!cacheJuego_->claseLsm() || !esDireccionWeb(cacheJuego_->resourcePath()))
        return false;
    // The game's own checksum list goes first, because its versions take precedence.
    return marcha().juegoArrancado || cacheJuego_->claseCs()->get("MD5_OBJECT").get("length").toInt() > 0;
}

void CacheRecursos::inyectarCache() {
    uso_->reintentarBorrado();
    const bool bien = protegido({"caché de recursos: no se pudo preparar: "}, [this] {
        if (!faltaInyectar() || !juegoPreparado())
            return;
        cacheInyectada_ = true;
        indice_->cargarIndice();
        cacheJuego_->leerBase();
        sanearIndice();
        if (cacheEstado_ == EstadoCache::Apagada)
            uso_->borrarCache("el servidor la tiene apagada");
        else
            ponerVersiones();
    });
    if (!bien) {
        cacheInyectada_ = true;
        cacheEstado_ = EstadoCache::Error;
    }
}

// A run killed between two writes of the indexes leaves them apart, which the first game of the next run
// puts right.
void CacheRecursos::sanearIndice() {
    quitados_->recuperar();
    if (const int perdidos = indice_->conservarLosDelJuego(); perdidos > 0)
        paso(format("caché de recursos: el índice nombraba {} archivos que el juego ya no guarda: se olvidan",
                    perdidos));
    pendientes_->recuperar();
}

void CacheRecursos::ponerVersiones() {
    const Millis inicio = now();
    const auto md5Dic = cacheJuego_->md5Dic();
    cacheLista_->ponerBase(cacheJuego_->cacheBase());
    const ListaCache& lista = *cacheLista_;
    versionesPuestas_.assign(static_cast<std::size_t>(lista.size()), false);
    qsizetype puestas = 0;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (const QString clave = lista.clave(i); !md5Dic->contains(clave)) {
            md5Dic->insert(clave, lista.md5(i));
            versionesPuestas_[static_cast<std::size_t>(i)] = true;
            ++puestas;
        }
    }

    QString resto;
    if (const int quitados = quitarLosQueSobran(); quitados > 0)
        resto += format(" · {} quitados (ya no están en la lista)", quitados);
    uso_->empezar();
    if (!cacheJuego_->cacheAble())
        resto += format(" · caché del juego activada ahora ({})",
                        cacheJuego_->claseLsm()->call("checkCloseShardObject"));

    paso(format(
        "caché de recursos: versión puesta a {} archivos ({} ya la traían del sq) en {} ms · guardados en "
        "el móvil {} ({}){}",
        puestas, lista.size() - puestas, now() - inicio, cacheArchivos(), mb(cacheTotal()), resto));
    if (indice_->guardarIndice())
        pendientes_->recuperados();
}

int CacheRecursos::quitarLosQueSobran() {
    auto sobrantes = indice_->fichas();
    for (qsizetype i = 0; i < cacheLista_->size(); ++i)
        sobrantes.remove(cacheLista_->rel(i));
    uso_->quitarArchivos(sobrantes.keys());
    return static_cast<int>(sobrantes.size());
}

bool CacheRecursos::enMarcha() const {
    return cacheInyectada_ && opciones().cacheSi() && cacheEstado_ == EstadoCache::Lista && juego().cargado();
}

void CacheRecursos::seguirCache() {
    if (!enMarcha())
        return;
    try {
        uso_->seguir(*cacheLista_);
    } catch (const rt::Error& error) {
        if (marcha().primeraVez("seguir-cache"))
            pasoError("caché de recursos: " + error.message());
    }
}

void CacheRecursos::guardarIndice() {
    indice_->guardarIndice();
}

void CacheRecursos::cambiarCache(Peticion peticion) {
    if (peticion == Peticion::Borrar) {
        uso_->borrarCache("desde el panel");
        hud_->avisoHud(uso_->borradoPendiente() ? "La caché se borrará al cargar el juego" : "Caché borrada");
        return;
    }
    const bool encender = peticion == Peticion::Si;
    if (encender == opciones().cacheSi())
        return;
    opciones().cacheSi.guardar(encender);
    if (encender) {
        if (cacheEstado_ == EstadoCache::No)
            cacheEstado_ = EstadoCache::SinPedir;
        pedirListaCache();
        hud_->avisoHud("Caché activada");
    } else {
        apagar();
    }
    paso(format("caché de recursos: {} (panel)", encender ? "sí" : "no"));
}

void CacheRecursos::apagar() {
    quitarVersiones();
    uso_->borrarCache(APAGADA_EN_PANEL);
    ++apagados_;
    cacheInyectada_ = false;
    cacheLista_ = std::make_shared<ListaCache>();
    cacheEstado_ = EstadoCache::No;
    hud_->avisoHud(uso_->borradoPendiente() ? "Caché apagada: se borrará al cargar el juego"
                                            : "Caché apagada y borrada");
}

void CacheRecursos::quitarVersiones() {
    const auto puestas = std::exchange(versionesPuestas_, {});
    if (std::ranges::find(puestas, true) == puestas.end() || !juego().cargado())
        return;
    try {
        const auto md5Dic = cacheJuego_->md5Dic();
        for (qsizetype i = 0; i < std::ssize(puestas); ++i) {
            if (!puestas[static_cast<std::size_t>(i)])
                continue;
            if (const QString clave = cacheLista_->clave(i); md5Dic->value(clave) == cacheLista_->md5(i))
                md5Dic->remove(clave);
        }
    } catch (const rt::Error& error) {
        paso("caché: quitar versiones: " + error.message());
    }
}

QString CacheRecursos::textoCache() const {
    if (!opciones().cacheSi())
        return "no";
    return format("{} arch {} MB, sin bajar {} ({} MB){}", cacheArchivos(),
                  rt::roundToInt(cacheTotal() / MEGA), cacheAciertos(),
                  rt::roundToInt(cacheAhorrado() / MEGA),
                  cacheEstado_ == EstadoCache::Lista ? QString() : format(" ({})", cacheEstado_));
}

double CacheRecursos::cacheTotal() const {
    return indice_->cacheTotal();
}

int CacheRecursos::cacheArchivos() const {
    return indice_->cacheArchivos();
}

int CacheRecursos::cacheAciertos() const {
    return uso_->cacheAciertos();
}

double CacheRecursos::cacheAhorrado() const {
    return uso_->cacheAhorrado();
}

void CacheRecursos::olvidarPartida() {
    cacheInyectada_ = false;
    versionesPuestas_.clear();
}

} // namespace launcher
