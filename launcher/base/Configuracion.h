#pragma once

#include "BuildSettings.h"
#include "launcher/base/Pieza.h"

namespace launcher {

class Archivos;
class Registro;

using build::CLAVE_APP;

/// What the package's files and the app descriptor say about this installation.
class Configuracion final : public Pieza {
public:
    void leerConfiguracion();

    /// The web service's base address, without a "/" at its end, and its host alone.
    const QString& servidor() const { return servidor_; }
    QString host() const;
    int puertoPolitica() const { return puertoPolitica_; }

    const QString& version() const { return version_; }
    const QString& renderModo() const { return renderModo_; }
    bool varianteGpu() const { return renderModo_ == "gpu"; }
    const QString& recorteModo() const { return recorteModo_; }
    bool de32Bits() const { return arquitectura_ == "armv7"; }
    /// Such as "arm64 univ GPU".
    QString nombreVariante() const;

private:
    void leerServidor();
    void leerArquitectura(const QString& declarada);
    void leerDescriptor();

    Usa<Archivos> archivos_{this};
    Usa<Registro> registro_{this};

    QString servidor_ = build::SERVIDOR;
    int puertoPolitica_ = 843;
    QString arquitectura_ = "arm64";
    bool apkUniversal_ = false;
    QString version_ = "1.0.18";
    QString renderModo_ = "?";
    QString recorteModo_ = "?";
};

} // namespace launcher
