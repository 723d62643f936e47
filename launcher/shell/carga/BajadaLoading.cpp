/*
 * Finds the movie for one load and hands it to CargaJuego. bajarJuego is both the entry and the
 * target of a retry: it tries the saved copy, then a download, whose answer alDescargar either
 * passes on or gives to alFallar. The generation in Carga is compared with marcha().genCarga on
 * entry and again when the answer comes, so a voided load starts nothing. intentosLoading_ lives
 * across the retries of a load and is cleared by olvidarPartida.
 */
#include "launcher/shell/carga/BajadaLoading.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CopiaLoading.h"
#include "launcher/companion/cache/Descarga.h"
#include "launcher/shell/carga/CargaJuego.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/net/HttpLoader.h"

#include <QRegularExpression>

namespace launcher {

namespace {

constexpr int MAX_REINTENTOS = 2;
constexpr int SEGUNDOS_POR_REINTENTO = 2;

/// The ticket's member when the whole of it fits the pattern; else `siNo`.
QString miembroValido(const QJsonValue& miembro, const QString& patron, const QString& siNo) {
    const QString texto = comoTexto(miembro);
    return texto.contains(QRegularExpression(QRegularExpression::anchoredPattern(patron))) ? texto : siNo;
}

VersionLoading versionDe(const QJsonObject& ticket) {
    // The path is later appended to the server's address, so the ticket may choose only among
    // these file names: "/client/LoadingAir12.swf" is taken, "/client/LoadingAir12.swf?x" gives
    // the default.
    return {miembroValido(ticket["loading"], R"(/client/LoadingAir\d*\.swf)", "/client/LoadingAir.swf"),
            miembroValido(ticket["loadingHash"], "[0-9a-fA-F]{32}", {}).toLower()};
}

QString motivoDe(const Respuesta& respuesta) {
    switch (respuesta.fin) {
    // A complete answer gets here too, when its body is not a movie.
    case Respuesta::Fin::Completa:
    case Respuesta::Fin::EstadoError:
        return format("respuesta no válida (HTTP {}, {} bytes)", respuesta.estado, respuesta.cuerpo.size());
    case Respuesta::Fin::Fallo:
        return format("{} (HTTP {})", respuesta.textoError(), respuesta.estado);
    case Respuesta::Fin::Seguridad:
        return "SecurityError " + respuesta.textoError();
    case Respuesta::Fin::SinPedir:
        break;
    }
    return "no se pudo pedir: " + respuesta.textoError();
}

QString textoFirma(const QByteArray& bytes) {
    // The version is the fourth byte, so shorter bodies have no signature to show. A body that
    // begins with "CWS" and the byte 17 gives "CWS v17". The body may be anything, line breaks
    // included, hence enUnaLinea; the cast keeps a byte above 127 from showing as negative.
    if (bytes.size() <= 3)
        return {};
    return format(" · {} v{}", enUnaLinea(QString::fromLatin1(bytes.left(3))), static_cast<quint8>(bytes[3]));
}

} // namespace

void BajadaLoading::bajarJuego(const Carga& carga) {
    // A retry set by alFallar may fire after its load was voided; it must leave before it touches
    // the start screen or the state.
    if (carga.generacion != marcha().genCarga)
        return;
    pantallaInicio_->aviso("Cargando el juego…");
    registro().marcarEstado(Estado::Cargando);
    leerDescarga(carga.ticket["descarga"]);

    if (marcha().conPrueba("apk")) {
        paso("prueba: se carga LoadingAir.swf desde el APK");
        return cargaJuego_->arrancar(carga, {Procedencia::Paquete});
    }
    const VersionLoading version = versionDe(carga.ticket);
    if (version.hash.isEmpty())
        loadingTxt_ = "descargado (el servidor no manda loadingHash)";
    else if (usarCopia(carga, version))
        return;
    descargar(carga, version);
}

void BajadaLoading::leerDescarga(const QJsonValue& descarga) {
    const int modo = rt::toInt(comoNumero(descarga["modo"]));
    const double maxMB = comoNumero(descarga["maxMB"]);
    descarga_->configurar(modo, maxMB);
    // A mode of 0 or less is configured but not journaled. The cap is read back from descarga_, so
    // the journal shows the value in force there and not the ticket's maxMB.
    if (modo > 0)
        paso(format("descarga completa: modo {} ({}), tope {} MB", modo,
                    modo == 1 ? "solo Wi-Fi" : "también con datos", descarga_->topeMB()));
}

bool BajadaLoading::usarCopia(const Carga& carga, const VersionLoading& version) {
    // A retry follows a failed download, which is reached only when no copy was used, so the copy
    // is not looked up again.
    if (intentosLoading_ > 0 || copiaLoading_->loadingCacheFallo())
        return false;
    const auto bytes = copiaLoading_->loadingGuardado(version);
    if (!bytes)
        return false;

    loadingTxt_ = format("copia del móvil ({})", version.hashCorto());
    paso(format("LoadingAir: se usa la copia guardada en el móvil ({}, {} bytes, hash {}): no se descarga",
                version.ruta, bytes->size(), version.hash));
    registro().marcarEstado(Estado::CargandoCopia);
    cargaJuego_->arrancar(carga, {Procedencia::Copia, *bytes});
    return true;
}

void BajadaLoading::descargar(const Carga& carga, const VersionLoading& version) {
    // Closes the request that is still held, if any, since the member can follow only one.
    if (cargaLoadingAir_)
        cargaLoadingAir_->close();
    const QString direccion = configuracion().servidor() + version.ruta;
    paso("descargando " + direccion);
    // The callback copies carga and version, because the caller's version is a local that is gone
    // by the time the answer arrives.
    cargaLoadingAir_ = web().pedir(
        {.url = direccion, .fields = {{"rnd", wallTime().toMSecsSinceEpoch()}}, .deadline = PLAZO_DESCARGA},
        {this, [=, this](const Respuesta& respuesta) { alDescargar(carga, version, respuesta); }});
}

void BajadaLoading::alDescargar(const Carga& carga, const VersionLoading& version,
                                const Respuesta& respuesta) {
    // An error status is an answer too, and its length may tell why the server refused.
    if (carga.generacion != marcha().genCarga) {
        if (respuesta.llego())
            paso(format("LoadingAir.swf de una carga anulada ({}): se descarta", carga.generacion));
        return;
    }
    const QByteArray& bytes = respuesta.cuerpo;
    if (respuesta.llego()) {
        paso(format("LoadingAir.swf descargado: HTTP {}, {} bytes en {} ms{}", respuesta.estado, bytes.size(),
                    respuesta.duracion, textoFirma(bytes)));
    }
    // Completeness alone is not enough: a web page sent with a success status is complete too, and
    // would be saved and started as a movie.
    if (!respuesta.completa() || !parecePelicula(bytes))
        return alFallar(carga, motivoDe(respuesta));

    // A failed save changes only the text for the report; the game still starts from the bytes in
    // memory.
    if (!version.hash.isEmpty()) {
        const bool guardado = copiaLoading_->guardarLoading(version, bytes);
        loadingTxt_ = format("descargado {} ({})", guardado ? "y guardado" : "sin poder guardarlo",
                             version.hashCorto());
    }
    cargaJuego_->arrancar(carga, {Procedencia::Servidor, bytes});
}

void BajadaLoading::alFallar(const Carga& carga, const QString& motivo) {
    // The first failure waits 2 s and the second 4 s; the third finds the counter at 2 and turns
    // to the package, which makes three downloads in all.
    if (intentosLoading_ == MAX_REINTENTOS) {
        pasoError(format("LoadingAir.swf no se pudo descargar: {}: se usa la copia del APK", motivo));
        return cargaJuego_->arrancar(carga, {Procedencia::Paquete});
    }
    const int segundos = SEGUNDOS_POR_REINTENTO * ++intentosLoading_;
    paso(format("LoadingAir.swf: {}: reintento {} de {} en {} s", motivo, intentosLoading_, MAX_REINTENTOS,
                segundos));
    after(segundos * 1000, [this, carga] { bajarJuego(carga); });
}

} // namespace launcher
