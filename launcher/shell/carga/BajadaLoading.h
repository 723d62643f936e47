#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/shell/carga/Carga.h"

namespace rt {
class HttpLoader;
} // namespace rt

namespace launcher {

class CargaJuego;
class CopiaLoading;
class Descarga;
class PantallaInicio;
struct Respuesta;
struct VersionLoading;

/// Gets hold of the loader movie: the saved copy, or up to three downloads, or else the package's copy.
class BajadaLoading final : public Funcion {
public:
    /// How long a download of the movie may take as a whole. A movie of a few megabytes comes well within
    /// it over a slow mobile network, and the idle time-out alone would let a server that sends a byte every
    /// few seconds keep the start screen loading for good. A download past it fails as any other.
    static constexpr Millis PLAZO_DESCARGA = 180'000;

    void bajarJuego(const Carga& carga);
    /// Where the movie came from, for the diagnostic report.
    const QString& loadingTxt() const { return loadingTxt_; }

    void olvidarPartida() override { intentosLoading_ = 0; }

private:
    void leerDescarga(const QJsonValue& descarga);
    bool usarCopia(const Carga& carga, const VersionLoading& version);
    void descargar(const Carga& carga, const VersionLoading& version);
    void alDescargar(const Carga& carga, const VersionLoading& version, const Respuesta& respuesta);
    void alFallar(const Carga& carga, const QString& motivo);

    Usa<CargaJuego> cargaJuego_{this};
    Usa<CopiaLoading> copiaLoading_{this};
    Usa<Descarga> descarga_{this};
    Usa<PantallaInicio> pantallaInicio_{this};

    int intentosLoading_ = 0;
    rt::Weak<rt::HttpLoader> cargaLoadingAir_;
    QString loadingTxt_ = "-";
};

} // namespace launcher
