#include "launcher/base/Ajustes.h"

#include "launcher/base/Guardas.h"
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/LocalObjects.h"

namespace launcher {

void Ajustes::guardar(const QString& clave, const QString& valor) {
    const bool cifrado = guardarCifrado(clave, valor);
    callado([&] {
        const Ref<rt::LocalObject> objeto = respaldo();
        if (!cifrado)
            objeto->data()->insert(clave, clave == TOKEN ? QString() : valor);
        else if (objeto->data()->contains(clave))
            objeto->data()->remove(clave); // Or the old value would come back when the store next fails.
        else
            return;
        objeto->flush();
    });
}

QString Ajustes::leer(const QString& clave) const {
    if (const auto valor = leerCifrado(clave))
        return *valor;
    return leerO({}, [&] { return respaldo()->data()->value(clave).toString(); });
}

QString Ajustes::leer(const QString& clave, qsizetype tope) {
    const QString valor = leer(clave);
    if (valor.size() <= tope)
        return valor;
    guardar(clave, {});
    return {};
}

bool Ajustes::guardarCifrado(const QString& clave, const QString& valor) {
    auto& almacen = service<rt::EncryptedStore>();
    return almacen.isAvailable() && leerO(false, [&] {
               if (valor.isEmpty())
                   almacen.removeItem(clave);
               else
                   almacen.setItem(clave, valor.toUtf8());
               return true;
           });
}

std::optional<QString> Ajustes::leerCifrado(const QString& clave) const {
    auto& almacen = service<rt::EncryptedStore>();
    if (!almacen.isAvailable())
        return std::nullopt;
    return leerO(
        {}, [&] { return std::optional(QString::fromUtf8(almacen.item(clave).value_or(QByteArray()))); });
}

Ref<rt::LocalObject> Ajustes::respaldo() const {
    return service<rt::LocalObjects>().open("quenfield", RUTA_PROPIA);
}

} // namespace launcher
