#include "launcher/companion/cache/CacheJuego.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Memoria.h"
#include "launcher/base/Textos.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObject.h"
#include "runtime/storage/LocalObjects.h"

#include <QRegularExpression>

namespace launcher {

namespace {

/// What is left to the rest of the phone. The cache may take half of what lies beyond it.
constexpr double RESERVA = 300 * MEGA;
constexpr const char* DATOS = "data";

} // namespace

QString nombreSO(const QString& direccion) {
    static const QRegularExpression origen(R"(http://[\w|.:]+/)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression separador("[:|./]");
    QString clave = sinConsulta(direccion);
    if (const auto hallado = origen.match(clave); hallado.hasMatch())
        clave.remove(hallado.capturedStart(), hallado.capturedLength());
    return clave.replace(separador, "-");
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

bool CacheJuego::guardar(const QString& direccion, const QByteArray& bytes, const QString& md5) {
    auto& objetos = service<rt::LocalObjects>();
    const QString clave = nombreSO(direccion.toLower());
    const auto versiones = indiceDelJuego()->data()->value(DATOS).as<rt::Dictionary>();
    if (!versiones || versiones->contains(clave))
        return false;

    const auto archivo = objetos.open(clave);
    archivo->setDurability(rt::Durability::Batched);
    archivo->data()->insert(DATOS, bytes);
    archivo->flush();
    versiones->insert(clave, md5);
    return true;
}

void CacheJuego::quitar(const QString& direccion) {
    callado([&] { service<rt::LocalObjects>().open(nombreSO(direccion.toLower()))->clear(); });
    if (const auto lsm = claseLsm())
        callado([&] { lsm->call("clearFiles", {direccion.toLower()}); });
}

void CacheJuego::volcarIndiceDelJuego() {
    indiceDelJuego()->flush();
}

std::optional<Ref<rt::Dictionary>> CacheJuego::indiceEnDisco() {
    const auto indice = indiceDelJuego();
    try {
        if (indice->flush() != rt::FlushResult::Flushed)
            return std::nullopt;
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    return indice->data()->value(DATOS).as<rt::Dictionary>();
}

bool CacheJuego::tiene(const Ref<rt::Dictionary>& indice, const QString& rel) const {
    return indice && indice->value(nombreSO((cacheBase_ + rel).toLower())).toBool();
}

Ref<rt::LocalObject> CacheJuego::indiceDelJuego() const {
    const auto indice = service<rt::LocalObjects>().open(INDICE_DEL_JUEGO);
    indice->setDurability(rt::Durability::Index);
    return indice;
}

std::optional<double> CacheJuego::holgura() const {
    const auto libre = static_cast<double>(service<rt::Files>().storage().freeSpace());
    return libre > 0 ? std::optional((libre - RESERVA) / 2) : std::nullopt;
}

} // namespace launcher
