/*
 * Records one-off events and, on a reload, clears one game's state; the marks and genCarga stay.
 */
#include "launcher/base/Marcha.h"

namespace launcher {

bool Marcha::primeraVez(const QString& clave) {
    const bool nueva = !yaEnviado(clave);
    enviados_.insert(clave);
    return nueva;
}

void Marcha::olvidarPartida() {
    ocupado = cargaEnCurso = juegoArrancado = false;
    ticketJuego.reset();
    inicioJuego.reset();
}

} // namespace launcher
