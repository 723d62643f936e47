#include "launcher/base/Archivos.h"

#include "launcher/base/Guardas.h"
#include "runtime/storage/Files.h"

namespace launcher {

namespace {

constexpr qint64 MAX_BYTES = 200'000;

QString leerTexto(const rt::Folder& carpeta, const QString& nombre) {
    return QString::fromUtf8(carpeta.read(nombre).value_or(QByteArray()));
}

} // namespace

QString Archivos::archivoPrivado(const QString& nombre) const {
    return service<rt::Files>().storage().pathOf(nombre);
}

bool Archivos::escribirLinea(const QString& nombre, const QString& texto, Escritura escritura) {
    return leerO(false, [&] {
        rt::PrivateFolder& carpeta = service<rt::Files>().storage();
        if (escritura == Escritura::Nuevo)
            carpeta.replace(nombre, texto.toUtf8(), rt::Durability::Synced);
        else if (carpeta.size(nombre) > MAX_BYTES)
            carpeta.replace(nombre, texto.toUtf8(), rt::Durability::Unsynced);
        else
            carpeta.append(nombre, texto.toUtf8());
        return true;
    });
}

void Archivos::borrarPrivado(const QString& nombre) {
    callado([&] { service<rt::Files>().storage().remove(nombre); });
}

QString Archivos::leerPrivado(const QString& nombre, qint64 maximo) const {
    const rt::PrivateFolder& carpeta = service<rt::Files>().storage();
    return carpeta.size(nombre) > maximo ? QString() : leerTexto(carpeta, nombre);
}

QString Archivos::leerArchivo(const QString& nombre) const {
    return leerTexto(service<rt::Files>().package(), nombre);
}

} // namespace launcher
