#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class NativeExtension;
}

namespace launcher {

class Archivos;
class Avisos;
class BarraTexto;
class CacheRecursos;
class VigiaMemoria;

/// Restarts the whole app through the restart extension, and recognises the return.
class ReinicioApp final : public Funcion {
public:
    /// The self-test word with which a restart only writes its marker and exits.
    static constexpr const char* PRUEBA_SIN_EXTENSION = "sinextension";

    /// Reads and deletes the marker that the run before may have left.
    void leerReinicio();

    bool puedeReiniciar();
    /// True when a restart is under way. One that works never returns.
    bool reiniciarApp(const QString& motivo);
    /// Exits instead. If the player opens the app again soon, it enters the game as after a restart.
    void cerrarParaVolver(const QString& motivo);
    bool reiniciando() const { return reiniciando_; }

    /// Why the app restarted, when that was a moment ago; else empty.
    const QString& vueltaReinicio() const { return vueltaReinicio_; }
    /// In epoch milliseconds; 0 when there was none.
    double ultimoReinicio() const { return ultimoReinicio_; }
    /// The whole seconds since the restart that this run comes from, when that was less than ten minutes ago.
    std::optional<int> reinicioReciente() const;

private:
    /// In seconds, from a time in epoch milliseconds.
    double edadDe(double hora) const;
    rt::NativeExtension* extension();
    void prepararReinicio(const QString& motivo);
    void dejarMarca(const QString& motivo, const QString& detalle);
    QString llamarExtension();
    void deshacerReinicio(const QString& fallo);

    Usa<Archivos> archivos_{this};
    Usa<Avisos> avisos_{this};
    Usa<BarraTexto> barraTexto_{this};
    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<VigiaMemoria> vigiaMemoria_{this};

    rt::NativeExtension* extReinicio_ = nullptr;
    bool extReinicioMirada_ = false;
    bool reiniciando_ = false;
    QString vueltaReinicio_;
    double ultimoReinicio_ = 0;
};

} // namespace launcher
