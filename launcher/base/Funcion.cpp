#include "launcher/base/Funcion.h"

#include "launcher/base/Ajustes.h"
#include "launcher/base/Capas.h"
#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Memoria.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Sesion.h"

namespace launcher {

Ajustes& Funcion::ajustes() const {
    return *ajustes_;
}

Capas& Funcion::capas() const {
    return *capas_;
}

const Configuracion& Funcion::configuracion() const {
    return *configuracion_;
}

Controles& Funcion::controles() const {
    return *controles_;
}

const Geometria& Funcion::geometria() const {
    return *geometria_;
}

Juego& Funcion::juego() const {
    return *juego_;
}

Opciones& Funcion::opciones() const {
    return *opciones_;
}

Registro& Funcion::registro() const {
    return *registro_;
}

Sesion& Funcion::sesion() const {
    return *sesion_;
}

ClienteWeb& Funcion::web() const {
    return *web_;
}

void Funcion::paso(const QString& texto, bool esError) const {
    registro_->paso(texto, esError);
}

void Funcion::paso(Tope& tope, const QString& texto, bool esError) const {
    if (tope.admite())
        paso(texto, esError);
}

QString Funcion::memoria() const {
    return resumenMemoria(runtime());
}

void Funcion::apuntarFallo(const AlFallar& alFallar, const rt::Error& error) const {
    if (!alFallar.tope || alFallar.tope->admite())
        pasoError(alFallar.prefijo + (alFallar.conPila ? pila(error) : error.message()));
}

} // namespace launcher
