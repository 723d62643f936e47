#include "launcher/base/Configuracion.h"

#include "launcher/base/Archivos.h"
#include "launcher/base/Guardas.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Textos.h"
#include "runtime/device/Application.h"
#include "runtime/device/Device.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace launcher {

void Configuracion::leerConfiguracion() {
    leerServidor();
    const QJsonObject app = QJsonDocument::fromJson(archivos_->leerArchivo("app.json").toUtf8()).object();
    leerArquitectura(comoTexto(app["arquitectura"]));
    callado([this] { leerDescriptor(); });

    if (comoTexto(app["variante"]) == "gpu" && !varianteGpu()) {
        registro_->paso(
            format("app.json dice «variante gpu» pero el descriptor da renderMode {} (manda el descriptor)",
                   renderModo_),
            true);
    }
}

QString Configuracion::host() const {
    return servidor_.section('/', 2, 2).section(':', 0, 0);
}

QString Configuracion::nombreVariante() const {
    return arquitectura_ + (apkUniversal_ ? " univ" : "") + (varianteGpu() ? " GPU" : "");
}

void Configuracion::leerServidor() {
    const QStringList lineas = lineasDe(archivos_->leerArchivo("servidor.txt"));
    if (QString direccion = sinBlancos(lineas.first()); esDireccionWeb(direccion))
        servidor_ = direccion.remove(QRegularExpression("/+$"));

    const QRegularExpression politica(R"(^\s*politica=(\d{2,5})\s*$)");
    for (const QString& linea : lineas) {
        if (const auto puerto = politica.match(linea); puerto.hasMatch())
            puertoPolitica_ = puerto.captured(1).toInt();
    }
}

void Configuracion::leerArquitectura(const QString& declarada) {
    apkUniversal_ = declarada == "universal";
    if (apkUniversal_)
        arquitectura_ =
            leerO(true, [this] { return deviceOf(*this).system().supports64Bit(); }) ? "arm64" : "armv7";
    else if (!declarada.isEmpty())
        arquitectura_ = declarada;
}

void Configuracion::leerDescriptor() {
    const auto valor = [this](const char* ruta, const QString& siFalta) {
        const QString texto = service<rt::Application>().descriptorValue(ruta);
        return texto.isEmpty() ? siFalta : texto;
    };
    version_ = valor("versionNumber", version_);
    renderModo_ = valor("initialWindow/renderMode", "auto").toLower();
    recorteModo_ = valor("android/displayCutoutMode", "default");
}

} // namespace launcher
