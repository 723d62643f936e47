#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/shell/carga/Carga.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {
class Loader;
class LoaderContext;
} // namespace rt

namespace launcher {

class ConfigJuego;
class CopiaLoading;
class Errores;
class Partida;

enum class Procedencia { Copia, Servidor, Paquete };

/// A loader movie to start. That of the package has no bytes here.
struct Pelicula {
    Procedencia procedencia;
    QByteArray bytes;
};

/// Starts the loader movie in a class domain of its own, and discards it again.
class CargaJuego final : public Funcion {
public:
    /// Bytes that do not open are followed, once, by the package's copy.
    void arrancar(const Carga& carga, const Pelicula& pelicula);
    void descartarJuego(const QString& motivo);
    /// The package's copy was tried for the current load.
    bool desdeApk() const { return desdeApk_; }

    void olvidarPartida() override { desdeApk_ = false; }

private:
    struct Escucha {
        Ref<rt::EventDispatcher> objeto;
        QString tipo;
        rt::Listener oyente;
    };

    Ref<rt::LoaderContext> nuevoContexto(const QJsonObject& ticket);
    void nuevoCargador(const Carga& carga, Procedencia procedencia);
    void escucharJuego(const Ref<rt::EventDispatcher>& objeto, const QString& tipo,
                       const rt::Listener& oyente);
    void cargar(const Pelicula& pelicula, const Ref<rt::LoaderContext>& contexto, int generacion);
    void alIniciar(const QString& origen);
    void alCompletar(const QString& origen);
    void probarConElPaquete(const Carga& carga, Procedencia fallida);

    Usa<ConfigJuego> configJuego_{this};
    Usa<CopiaLoading> copiaLoading_{this};
    Usa<Errores> errores_{this};
    Usa<Partida> partida_{this};

    Ref<rt::Loader> cargador_;
    std::vector<Escucha> escuchasJuego_;
    bool desdeApk_ = false;
};

} // namespace launcher
