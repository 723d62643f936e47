/*
 * Writes a description of the device to the journal: model, system, screen, memory and active
 * network interfaces. infoDispositivo runs the steps in order, and apuntarSistema also keeps the
 * model and system texts that modeloTxt and androidTxt return, which are empty until then. Reading
 * the model and listing the interfaces catch their own runtime errors and put them into the text,
 * so the remaining lines are still written.
 */
#include "launcher/shell/diagnostico/Dispositivo.h"

#include "launcher/base/Configuracion.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Textos.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

constexpr qint64 MAX_PROPIEDADES = 200'000;

QString modeloDe(const QString& archivo) {
    QHash<QString, QString> propiedades;
    for (const QString& linea : lineasDe(archivo)) {
        // Splits at the first '=', so "a=b=c" gives the value "b=c". Lines without '=' (-1) or
        // with nothing before it (0) are dropped, and a repeated key keeps its last value.
        if (const qsizetype igual = linea.indexOf('='); igual > 0)
            propiedades[linea.left(igual)] = linea.mid(igual + 1);
    }
    // An empty value counts as missing. This lets the calls below nest: the "system" property is
    // used when the plain one is absent or blank.
    const auto valor = [&](const char* clave, const QString& siFalta = {}) {
        const QString texto = propiedades.value(clave);
        return texto.isEmpty() ? siFalta : texto;
    };
    return format("{} {} Android {} SDK {} {}",
                  valor("ro.product.manufacturer", valor("ro.product.system.manufacturer")),
                  valor("ro.product.model", valor("ro.product.system.model")),
                  valor("ro.build.version.release", "?"), valor("ro.build.version.sdk", "?"),
                  valor("ro.board.platform"));
}

} // namespace

void Dispositivo::infoDispositivo() {
    protegido({.prefijo = "info del dispositivo: ", .conPila = true}, [this] {
        apuntarSistema();
        apuntarPantalla();
        paso("Memoria: " + memoria());
        paso("Red activa: " + textoRed());
    });
}

QString Dispositivo::leerModelo() const {
    try {
        const auto archivo = deviceOf(*this).system().buildProperties(MAX_PROPIEDADES);
        // An empty result means that no file was given. Once there is one, modeloDe returns at
        // least its fixed words, such as "Android ? SDK ?".
        return archivo ? modeloDe(QString::fromUtf8(*archivo)) : QString();
    } catch (const rt::Error& error) {
        return format("(build.prop no legible: {})", error.message());
    }
}

void Dispositivo::apuntarSistema() {
    const QString modelo = leerModelo();
    paso("Modelo: " + (modelo.isEmpty() ? "(Android no deja leerlo)" : modelo));

    const rt::System& sistema = deviceOf(*this).system();
    const rt::SystemFacts datos = sistema.facts();
    // Without a model the manufacturer stands in for it, whereas the journal line above says that
    // it could not be read.
    modeloTxt_ = modelo.isEmpty() ? datos.manufacturer : modelo;
    androidTxt_ = datos.description;
    paso(format("Sistema: {} · {} · idioma {}", datos.description, datos.manufacturer, datos.language));
    paso(format("Runtime {} · {} · CPU {} · 64 bits {} · {} · app {} ({})", datos.runtimeVersion,
                datos.versionText, datos.architecture, sistema.supports64Bit(), datos.playerType,
                configuracion().version(), configuracion().nombreVariante()));
}

void Dispositivo::apuntarPantalla() {
    const rt::ScreenFacts datos = deviceOf(*this).screen().facts();
    paso(format("Pantalla: {} · {} dpi · stage {} · fullScreen {} · escala {} · {} · orientación {}",
                medidas(datos.resolution), datos.dpi, medidas(stage().stageSize()),
                medidas(geometria().pantallaCompleta()), stage().contentsScaleFactor(),
                stage().displayState(), stage().orientation()));

    // Precedes the next line so that insetTxt is taken after the cut-out has been read.
    recorte_->leerRecorte();
    paso(format("Recorte de pantalla (cámara): displayCutoutMode {} · franja que da Android {}",
                configuracion().recorteModo(), geometria().insetTxt));
    // Puts the configured mode next to what the screen facts report, so that a difference between
    // the two shows in the journal.
    paso(format(
        "renderMode: {} ({}) · ventana por GPU {} · capas 3D {} · calidad {}", configuracion().renderModo(),
        configuracion().varianteGpu() ? "VARIANTE GPU de prueba: la lista de visualización la compone la GPU"
                                      : "normal: el juego se dibuja por CPU",
        datos.composedByGpu, datos.layers3D, stage().quality()));
}

QString Dispositivo::textoRed() const {
    QStringList activas;
    try {
        const auto interfaces = deviceOf(*this).system().networkInterfaces();
        // A missing list is treated as an empty one, and both end as "ninguna interfaz activa". An
        // exception adds a "?" entry instead, so a failed query is not mistaken for a device
        // without a network. An active wlan0 with two addresses reads "wlan0(2 dir.)".
        for (const rt::NetworkInterface& interfaz :
             interfaces.value_or(std::vector<rt::NetworkInterface>())) {
            if (interfaz.active)
                activas << format("{}({} dir.)", interfaz.name, interfaz.addressCount);
        }
    } catch (const rt::Error& error) {
        activas << "? " + error.message();
    }
    return activas.isEmpty() ? "ninguna interfaz activa" : activas.join(", ");
}

} // namespace launcher
