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
