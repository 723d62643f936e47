#include "launcher/base/Sesion.h"

#include "launcher/base/Ajustes.h"

namespace launcher {

namespace {
constexpr const char* USUARIO = "usuario";
constexpr const char* NOMBRE = "nombre";
} // namespace

void Sesion::leerSesion() {
    cuenta_ = {ajustes_->leer(Ajustes::TOKEN), ajustes_->leer(USUARIO), ajustes_->leer(NOMBRE)};
}

void Sesion::abrirSesion(Cuenta cuenta, bool recordar) {
    cuenta_ = std::move(cuenta);
    ajustes_->guardar(USUARIO, cuenta_.usuario);
    ajustes_->guardar(Ajustes::TOKEN, recordar ? cuenta_.token : QString());
    ajustes_->guardar(NOMBRE, recordar ? cuenta_.nombre : QString());
}

void Sesion::olvidarSesion() {
    cuenta_.token.clear();
    cuenta_.nombre.clear();
    ajustes_->guardar(Ajustes::TOKEN, {});
    ajustes_->guardar(NOMBRE, {});
}

} // namespace launcher
