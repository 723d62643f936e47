#include "launcher/shell/Conexion.h"

namespace launcher {

void Conexion::vigilarConexion() {
    // Not built yet.
}

void Conexion::vueltaConexion() {
    // Not built yet.
}

void Conexion::mostrarCaida() {
    // Not built yet.
}

void Conexion::soltarSocket() {
    // Not built yet.
}

Value Conexion::smVigilado() const {
    // Not built yet.
    return {};
}

void Conexion::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
