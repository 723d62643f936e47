/*
 * Reaches the running game's classes by dotted name in one domain, and reads, creates or tests
 * objects through them. The lookups go through claseJuego, which asks its cache first and then the
 * domain. cerrar has to come before the next abrir, because only cerrar empties the cache of the
 * old domain's classes.
 */
#include "launcher/base/Juego.h"

#include "launcher/base/Guardas.h"
#include "runtime/core/Runtime.h"

namespace launcher {

Ref<rt::Domain> Juego::abrir() {
    return dominio_ = runtime().createDomain();
}

void Juego::cerrar() {
    // The member is already null while close() runs, so cargado() is false for whatever that sets
    // off.
    std::exchange(dominio_, nullptr)->close();
    clasesJuego_.clear();
}

Ref<rt::Class> Juego::claseJuego(const QString& nombre) {
    Ref<rt::Class> clase = clasesJuego_.value(nombre);
    if (!clase && dominio_) {
        clase = dominio_->findClass(nombre);
        if (clase)
            clasesJuego_.insert(nombre, clase);
    }
    return clase;
}

Value Juego::instancia(const QString& clase) {
    const Ref<rt::Class> encontrada = claseJuego(clase);
    return encontrada ? encontrada->get("instance") : Value();
}

Value Juego::crear(const QString& clase, const rt::Arguments& argumentos) {
    const Ref<rt::Class> encontrada = claseJuego(clase);
    if (!encontrada)
        throw rt::Error("el juego no tiene la clase " + clase);
    return encontrada->instantiate(argumentos);
}

bool Juego::esInstancia(const Value& objeto, const QString& clase) {
    const Ref<rt::Class> encontrada = claseJuego(clase);
    return encontrada && encontrada->isInstance(objeto);
}

Ref<rt::Class> Juego::claseSR() {
    const Ref<rt::Class> clase = claseJuego(clases::STAGE_REFERANCE);
    return clase && !clase->get("stage").isNull() ? clase : nullptr;
}

std::optional<QSize> Juego::tamanoSR() {
    // Asked here instead of claseSR, so the size is read even while the class's stage is null.
    const Ref<rt::Class> clase = claseJuego(clases::STAGE_REFERANCE);
    if (!clase)
        return std::nullopt;
    return leerO({}, [&] {
        return std::optional(QSize(clase->get("stageWidth").toInt(), clase->get("stageHeight").toInt()));
    });
}

QString getQualifiedName(const Value& objeto) {
    return objeto.isNull() ? "?" : objeto.typeName();
}

} // namespace launcher
