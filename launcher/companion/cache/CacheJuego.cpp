#include "launcher/companion/cache/CacheJuego.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Memoria.h"
#include "launcher/base/Textos.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObject.h"
#include "runtime/storage/LocalObjects.h"

namespace launcher {

namespace {

/// What is left to the rest of the phone. The cache may take half of what lies beyond it.
constexpr double RESERVA = 300 * MEGA;
constexpr const char* DATOS = "data";
constexpr QStringView HTTP = u"http://";

bool esDeHost(QChar letra) {
    return (letra.unicode() < 0x80 && letra.isLetterOrNumber()) || QStringView(u"_|.:").contains(letra);
}

/// Where the first "http://" in any letter case stands that a host of word characters, "|", "." and ":" and
/// then a "/" follow, and how long that is with them.
std::optional<std::pair<qsizetype, qsizetype>> origenLlano(const QString& texto) {
    for (qsizetype inicio = texto.indexOf(HTTP, 0, Qt::CaseInsensitive); inicio >= 0;
         inicio = texto.indexOf(HTTP, inicio + 1, Qt::CaseInsensitive)) {
        qsizetype fin = inicio + HTTP.size();
        while (fin < texto.size() && esDeHost(texto[fin]))
            ++fin;
        if (fin > inicio + HTTP.size() && fin < texto.size() && texto[fin] == u'/')
            return std::pair(inicio, fin + 1 - inicio);
    }
    return std::nullopt;
}

} // namespace

// Worked out for every record of the index, so it does without regular expressions.
QString nombreSO(const QString& direccion) {
    QString clave = sinConsulta(direccion);
    if (const auto origen = origenLlano(clave))
        clave.remove(origen->first, origen->second);
    for (QChar& letra : clave) {
        if (letra == u':' || letra == u'|' || letra == u'.' || letra == u'/')
            letra = u'-';
    }
    return clave;
}

Ref<rt::Class> CacheJuego::claseCs() const {
    return juego().claseJuego(clases::COMPONENT_SETTING);
}

Ref<rt::Class> CacheJuego::claseLsm() const {
    return juego().claseJuego("com.fennick.loader.LoaderSavingManager");
}

QString CacheJuego::resourcePath() const {
    const auto cs = claseCs();
    return cs ? cs->get("RESOURCE_PATH").toString() : QString();
}

Ref<rt::Dictionary> CacheJuego::md5Dic() const {
    return claseCs()->get("md5Dic").as<rt::Dictionary>();
}

bool CacheJuego::estaGuardado(const QString& direccion) const {
    return claseLsm()->call("checkIsCached", {direccion.toLower()}).toBool();
}

Ref<rt::Dictionary> CacheJuego::indiceDelJuego() const {
    return objetoIndice()->data()->value(DATOS).as<rt::Dictionary>();
}

bool CacheJuego::puedeGuardar(const QString& direccion) const {
    const auto versiones = indiceDelJuego();
    return versiones && !versiones->contains(nombreSO(direccion.toLower()));
}

bool CacheJuego::guardar(const QString& direccion, const QByteArray& bytes, const QString& md5) {
    const QString clave = nombreSO(direccion.toLower());
    const auto versiones = indiceDelJuego();
    if (!versiones || versiones->contains(clave))
        return false;

    const auto archivo = service<rt::LocalObjects>().open(clave);
    archivo->setDurability(rt::Durability::Batched);
    archivo->data()->insert(DATOS, bytes);
    archivo->flush();
    versiones->insert(clave, md5);
    return true;
}

qsizetype CacheJuego::bytesGuardados(const QString& clave) const {
    return service<rt::LocalObjects>().open(clave)->data()->value(DATOS).toBytes().size();
}

bool CacheJuego::tieneGuardado(const QString& clave) const {
    return service<rt::LocalObjects>().isStored(clave);
}

void CacheJuego::borrarGuardado(const QString& clave, rt::Removal cuando) {
    callado([&] { service<rt::LocalObjects>().remove(clave, cuando); });
}

QString CacheJuego::olvidar(const QString& direccion) {
    if (const auto lsm = claseLsm())
        callado([&] { lsm->call("clearFiles", {direccion.toLower()}); });
    return nombreSO(direccion.toLower());
}

void CacheJuego::volcarIndiceDelJuego() {
    objetoIndice()->flush();
}

std::optional<Ref<rt::Dictionary>> CacheJuego::indiceEnDisco() {
    const auto indice = objetoIndice();
    try {
        if (indice->flush() != rt::FlushResult::Flushed)
            return std::nullopt;
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    return indice->data()->value(DATOS).as<rt::Dictionary>();
}

Ref<rt::LocalObject> CacheJuego::objetoIndice() const {
    const auto indice = service<rt::LocalObjects>().open(INDICE_DEL_JUEGO);
    indice->setDurability(rt::Durability::Index);
    return indice;
}

std::optional<double> CacheJuego::holgura() const {
    const auto libre = static_cast<double>(service<rt::Files>().storage().freeSpace());
    return libre > 0 ? std::optional((libre - RESERVA) / 2) : std::nullopt;
}

} // namespace launcher
