/*
 * Builds a loader for the movie, wires its events, starts it and falls back to the package's copy
 * when it fails. A set cargador_ means that a game is held: arrancar refuses another until
 * descartarJuego has cleared it. A failure shows either at once, through protegido in arrancar, or
 * later as an IO_ERROR event, and both ways lead to probarConElPaquete. desdeApk_ keeps that
 * fallback to a single run until olvidarPartida.
 */
#include "launcher/shell/carga/CargaJuego.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CopiaLoading.h"
#include "launcher/shell/Partida.h"
#include "launcher/shell/carga/ConfigJuego.h"
#include "launcher/shell/diagnostico/Errores.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/Loader.h"
#include "runtime/storage/Files.h"

namespace launcher {

namespace {

constexpr const char* DEL_PAQUETE = "LoadingAir.swf";
constexpr double FPS_SIN_TOPE = 120;

QString origenDe(Procedencia procedencia) {
    switch (procedencia) {
    case Procedencia::Copia:
        return "copia guardada en el móvil";
    case Procedencia::Servidor:
        return "bytes del servidor";
    case Procedencia::Paquete:
        break;
    }
    return format("paquete:/{}", DEL_PAQUETE);
}

} // namespace

void CargaJuego::arrancar(const Carga& carga, const Pelicula& pelicula) {
    // Loads arrive here after downloads and waits, so the generation is checked once more before
    // anything is built.
    if (carga.generacion != marcha().genCarga)
        return paso(format("arrancar: la carga {} ya no es la actual: se ignora", carga.generacion));
    if (cargador_)
        return pasoError("arrancar: ya hay un juego cargándose: se ignora la segunda carga");
    // The fallback passes through here again; a game whose start is already marked is not begun
    // twice.
    if (!marcha().inicioJuego)
        partida_->empezar();

    // Clears what was noted of the previous movie; otherwise the configuration of the new one
    // would count as seen and never be journaled.
    configJuego_->empezarDeNuevo();
    const auto contexto = nuevoContexto(carga.ticket);
    nuevoCargador(carga, pelicula.procedencia);

    const AlFallar alFallar{.prefijo = format("LoadingAir ({}): ", origenDe(pelicula.procedencia)),
                            .conPila = true};
    // Catches only what fails during the call itself. The loader works on afterwards, and its
    // later failures come through the listeners of nuevoCargador.
    if (!protegido(alFallar, [&] { cargar(pelicula, contexto, carga.generacion); }))
        probarConElPaquete(carga, pelicula.procedencia);
}

void CargaJuego::descartarJuego(const QString& motivo) {
    // The member is emptied before the unloading, so errors raised meanwhile already count as
    // those of a discarded game. The local reference keeps the loader alive until the end of the
    // method.
    const Ref<rt::Loader> cargador = std::exchange(cargador_, nullptr);
    if (!cargador)
        return;
    // The listeners go before the unloading, so that nothing it sets off can reach alCompletar or
    // start the fallback.
    for (const Escucha& escucha : std::exchange(escuchasJuego_, {}))
        escucha.objeto->removeEventListener(escucha.tipo, escucha.oyente);
    // Guarded on its own, because a movie that throws while it is unloaded must still leave the
    // display list and have its domain closed.
    protegido({"descargar el juego anterior: "}, [&] { cargador->unloadAndStop(); });
    cargador->removeFromParent();
    juego().cerrar();
    paso(format("juego anterior descargado ({}): sin escuchas y parado", motivo));
}

Ref<rt::LoaderContext> CargaJuego::nuevoContexto(const QJsonObject& ticket) {
    // The domain opened here is the one that descartarJuego closes with juego().cerrar(), so each
    // loader needs its own call.
    const auto contexto = make<rt::LoaderContext>(juego().abrir());
    contexto->allowsCode = true;
    // Only these four members of the ticket reach the movie as parameters. The journal line below
    // quotes site and config, but not user and key.
    for (const char* nombre : {"user", "key", "site", "config"})
        contexto->parameters[nombre] = comoTexto(ticket[nombre]);
    if (marcha().conPrueba("httpsviejo")) {
        contexto->parameters["http"] = "https:";
        paso("prueba: se pasa http=https: como la 1.0.1");
    }

    const QString http = comoTexto(ticket["http"]);
    paso(format("parámetros del juego: site {} · config {}{}", contexto->parameters["site"],
                contexto->parameters["config"],
                http.isEmpty()
                    ? ""
                    : format(" (el «http»={} del ticket no se pasa: el config ya trae las URL)", http)));
    return contexto;
}

void CargaJuego::nuevoCargador(const Carga& carga, Procedencia procedencia) {
    cargador_ = make<rt::Loader>();
    const Ref<rt::LoaderInfo> info = cargador_->contentLoaderInfo();

    // These two stay for good, so that the last errors of a discarded game still arrive.
    const auto descartado = [this, suyo = rt::Weak(cargador_)] { return !suyo || cargador_ != suyo.get(); };
    // The test holds the loader weakly, so that these lasting listeners do not keep a discarded
    // game in memory. It answers true when the loader is gone, or when cargador_ is empty or holds
    // another.
    errores_->escuchar(cargador_->uncaughtErrorEvents(), descartado);
    errores_->escuchar(info->uncaughtErrorEvents(), descartado);

    const QString origen = origenDe(procedencia);
    escucharJuego(info, rt::Event::INIT, {this, [=, this] { alIniciar(origen); }});
    escucharJuego(info, rt::Event::COMPLETE, {this, [=, this] { alCompletar(origen); }});
    escucharJuego(info, rt::IOErrorEvent::IO_ERROR,
                  {this, [=, this](rt::ErrorEvent& fallo) {
                       pasoError(format("LoadingAir ({}) no se pudo cargar: {} (#{})", origen, fallo.text(),
                                        fallo.number()));
                       probarConElPaquete(carga, procedencia);
                   }});
    escucharJuego(info, rt::SecurityErrorEvent::SECURITY_ERROR,
                  {this, [=, this](rt::ErrorEvent& fallo) {
                       pasoError(format("LoadingAir ({}): SecurityError {}", origen, fallo.text()));
                   }});
    // Index 0 is the back of the display list, so what the root already holds stays drawn over the
    // game.
    raiz().addChildAt(cargador_, 0);
}

void CargaJuego::escucharJuego(const Ref<rt::EventDispatcher>& objeto, const QString& tipo,
                               const rt::Listener& oyente) {
    objeto->addEventListener(tipo, oyente);
    // Kept with the same type and listener as were added, since removeEventListener needs both to
    // find the entry.
    escuchasJuego_.push_back({objeto, tipo, oyente});
}

void CargaJuego::cargar(const Pelicula& pelicula, const Ref<rt::LoaderContext>& contexto, int generacion) {
    if (pelicula.procedencia == Procedencia::Paquete) {
        // Set before the file is looked for, so that a missing or broken package copy also counts
        // as tried.
        desdeApk_ = true;
        if (!service<rt::Files>().package().exists(DEL_PAQUETE))
            return pasoError("no hay LoadingAir.swf dentro del APK");
        cargador_->loadFromPackage(DEL_PAQUETE, contexto);
    } else {
        cargador_->loadBytes(pelicula.bytes, contexto);
    }
    paso(format("cargando LoadingAir.swf ({}, carga {})", origenDe(pelicula.procedencia), generacion));
}

void CargaJuego::alIniciar(const QString& origen) {
    const rt::LoaderInfo& info = *cargador_->contentLoaderInfo();
    paso(format("LoadingAir ({}): INIT · formato v{} · {} a {} fps · sandbox {} · clase {}", origen,
                info.formatVersion(), medidas(info.width(), info.height()), info.frameRate(), info.sandbox(),
                getQualifiedName(info.content())));
}

void CargaJuego::alCompletar(const QString& origen) {
    paso(format("LoadingAir ({}): COMPLETE", origen));
    if (marcha().conPrueba("fpslibre")) {
        stage().setFrameRate(FPS_SIN_TOPE);
        paso(format("prueba: fps sin tope ({})", FPS_SIN_TOPE));
    } else if (const double fps = cargador_->contentLoaderInfo()->frameRate(); fps > 0) {
        // A movie that gives no positive rate leaves the stage at the rate it had.
        stage().setFrameRate(fps);
    }
}

void CargaJuego::probarConElPaquete(const Carga& carga, Procedencia fallida) {
    // Ends the chain: the fallback calls arrancar, whose failure would come back here and start
    // the same copy again and again.
    if (desdeApk_)
        return;
    // A copy that did not open would fail at the next load as well, so it is given up here.
    if (fallida == Procedencia::Copia)
        copiaLoading_->descartar("la copia guardada no abrió");
    paso("se prueba con la copia del APK");
    // Must precede arrancar, which ignores a load while cargador_ is set.
    descartarJuego("se prueba con la copia del APK");
    arrancar(carga, {Procedencia::Paquete});
}

} // namespace launcher
