/*
 * Asks the server for the release manifest, compares versions and draws a notice when a newer one
 * exists. `comprobarActualizacion` sends the request and `alResponder` sorts its endings: a
 * manifest is read, a network failure is retried once, and the rest are logged. A newer manifest
 * is kept in `actualizacion_`, from which the notice, its texts and the download path are taken.
 * Hence `delPaquete`, `textoAviso` and `descargar` need it to be set, which `avisoActualizacion`
 * checks before drawing.
 */
#include "launcher/shell/inicio/Actualizacion.h"

#include "launcher/base/Capas.h"
#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Textos.h"
#include "launcher/shell/vigilancia/VigiaMemoria.h"
#include "runtime/device/Navigation.h"

#include <algorithm>
#include <limits>

namespace launcher {

namespace {

constexpr int PARTES_VERSION = 3;
constexpr Millis ESPERA_REINTENTO = 8000;
constexpr int MAX_NOTAS = 220;
/// What the notice's title line has room for, and its sentence for the size, which is shown as the manifest
/// gives it: a size computed on the server can print with a dozen decimals.
constexpr int MAX_VERSION = 40;
constexpr QRectF CAJA((W - 560) / 2, (H - 300) / 2, 560, 300);

qint64 parteDe(const QString& version, int indice) {
    const QString parte = version.section('.', indice, indice).trimmed();
    // A part that is missing or holds anything but the digits 0 to 9 counts as 0, so "1.4" equals
    // "1.4.0" and "1.x.2" equals "1.0.2". Signs are ruled out too, so no part is negative.
    if (parte.isEmpty() || !std::ranges::all_of(parte, [](QChar c) { return c >= '0' && c <= '9'; }))
        return 0;
    bool cabe = false;
    const qint64 numero = parte.toLongLong(&cabe);
    // A number too large for 64 bits becomes the highest value, so that it still ranks as later
    // and not as 0.
    return cabe ? numero : std::numeric_limits<qint64>::max();
}

} // namespace

qint64 comparar(const QString& a, const QString& b) {
    for (int indice = 0; indice < PARTES_VERSION; ++indice) {
        // The first part that differs decides, as a number: "2.10.0" against "2.9.5" gives 10 - 9
        // = 1, where comparing text would put 2.9 ahead. Both parts lie between 0 and the maximum,
        // so the subtraction cannot overflow.
        if (const qint64 diferencia = parteDe(a, indice) - parteDe(b, indice))
            return diferencia;
    }
    return 0;
}

void Actualizacion::comprobarActualizacion() {
    web().pedirBreve({.url = configuracion().servidor() + "/descargas/android.json",
                      .fields = {{"v", configuracion().version()}}},
                     {this, &Actualizacion::alResponder});
}

void Actualizacion::alResponder(const Respuesta& respuesta) {
    switch (respuesta.fin) {
    case Respuesta::Fin::Completa:
        paso(format("red: android.json por HTTPS OK ({} ms)", respuesta.duracion));
        return leerManifiesto(respuesta.json());
    case Respuesta::Fin::EstadoError:
    case Respuesta::Fin::Fallo:
        // For these two endings `error` must be set, as it is dereferenced without a test.
        return alFallar(*respuesta.error);
    case Respuesta::Fin::Seguridad:
        return pasoError("red: android.json SecurityError: " + respuesta.textoError());
    case Respuesta::Fin::SinPedir:
        return pasoError("red: android.json no se pudo pedir: " + respuesta.textoError());
    }
}

void Actualizacion::leerManifiesto(const QJsonObject& manifiesto) {
    // Done ahead of the version test, so that the memory thresholds are passed on even when there
    // is no newer release.
    vigiaMemoria_->umbralesMemoria(manifiesto["memoria"], "android.json");
    const QString& version = configuracion().version();
    if (!comoCierto(manifiesto["ok"]) || comparar(comoTexto(manifiesto["version"]), version) <= 0)
        return;
    // With version 1.2.0 and a `minima` of 1.3.0 the result is -1, so the update is compulsory. An
    // empty `minima` counts as 0.0.0 and compels nobody.
    obligatoria_ = comparar(version, comoTexto(manifiesto["minima"])) < 0;
    actualizacion_ = manifiesto;
    // During play the manifest is only kept; the notice appears when `avisoActualizacion` is next
    // called.
    if (!marcha().jugando)
        avisoActualizacion();
}

void Actualizacion::alFallar(const rt::Error& error) {
    // The first failure makes the count 1 and leads to a retry, the second makes it 2 and ends the
    // matter. A success does not reset it.
    if (++actualizacionFallos_ > 1) {
        return paso(format("red: android.json falló otra vez: {} (#{}) · sin aviso de versión nueva esta vez "
                           "(no es un error del juego)",
                           error.message(), error.number()));
    }
    // The "8 s" is written into the text, so it has to change together with `ESPERA_REINTENTO`.
    paso(format("red: android.json falló ({} #{}): se reintenta en 8 s", error.message(), error.number()));
    after(ESPERA_REINTENTO, [this] { comprobarActualizacion(); });
}

void Actualizacion::avisoActualizacion() {
    if (!actualizacion_)
        return;
    // The earlier notice is taken down first, so that repeated calls do not stack one on another.
    if (aviso_)
        aviso_->removeFromParent();
    const auto aviso = capas().capaUi->addNew<rt::Sprite>();
    aviso_ = aviso;

    // The dark backdrop runs from -2W to 3W and from -4H to 5H, far past the design area, so it
    // also covers the margins of a stage with other proportions.
    aviso->graphics().beginFill(NEGRO, 0.7).drawRect(-2 * W, -4 * H, 5 * W, 9 * H).endFill();
    dibujarCaja(aviso->graphics(), CAJA, {{FONDO_PANEL, 0.97}, 20, Tinta{ORO}});
    aviso->addChild(controles().texto(
        {CAJA.x(), CAJA.y() + 20, CAJA.width(), 36}, {25, ORO, NEGRITA, CENTRADO},
        "Hay una versión nueva: " + acotado(comoTexto(actualizacion_->value("version")), MAX_VERSION)));
    aviso->addChild(controles().texto({CAJA.x() + 24, CAJA.y() + 66, CAJA.width() - 48, 150},
                                      {16, TEXTO, NORMAL, CENTRADO}, textoAviso()));

    // The row is 500 wide. With both buttons, "Descargar" takes 300 and "Más tarde" the last 184,
    // leaving a gap of 16; a compulsory update has no "Más tarde", and "Descargar" fills the row.
    const QRectF fila(CAJA.x() + 30, CAJA.bottom() - 78, CAJA.width() - 60, 54);
    aviso->addChild(controles().boton(obligatoria_ ? fila : fila.adjusted(0, 0, -200, 0), "Descargar",
                                      {this, &Actualizacion::descargar}));
    if (!obligatoria_) {
        aviso->addChild(controles().boton(fila.adjusted(fila.width() - 184, 0, 0, 0), "Más tarde",
                                          {this, [this] { aviso_->removeFromParent(); }},
                                          Controles::Aspecto::Secundario));
    }
}

QString Actualizacion::delPaquete(const QString& miembro) const {
    // The 32-bit names are used only if the manifest offers `apk32`. The test is the same for
    // every member, so the size shown belongs to the package that is downloaded.
    const bool de32 = configuracion().de32Bits() && comoCierto(actualizacion_->value("apk32"));
    return comoTexto(actualizacion_->value(de32 ? miembro + "32" : miembro));
}

QString Actualizacion::textoAviso() const {
    QString texto = obligatoria_ ? "Esta versión de la app ya no funciona: hay que actualizar.\n" : "";
    texto += format("Descárgala ({} MB) e instálala encima: no se pierde nada.",
                    acotado(delPaquete("mb"), MAX_VERSION));
    if (const QString notas = comoTexto(actualizacion_->value("notas")); !notas.isEmpty())
        texto += "\n\n" + notas.left(MAX_NOTAS);
    return texto;
}

void Actualizacion::descargar() {
    // Anything but a path could turn the base address into that of another host.
    const QString ruta = delPaquete("apk");
    // An empty path is refused here as well.
    if (!ruta.startsWith('/'))
        return pasoError(format("actualización: «{}» no es una ruta del servidor: no se abre", ruta));
    rt::navigateTo(*this, configuracion().servidor() + ruta);
}

} // namespace launcher
