#include "launcher/companion/Tactil.h"

namespace launcher {

void Tactil::tactilDown(rt::MouseEvent&) {
    // Not built yet.
}

void Tactil::tactilMove(rt::MouseEvent&) {
    // Not built yet.
}

void Tactil::tactilUp(rt::MouseEvent&) {
    // Not built yet.
}

void Tactil::tactilClic(rt::MouseEvent&) {
    // Not built yet.
}

void Tactil::soltarArrastre() {
    // Not built yet.
}

double Tactil::radioAsistido() const {
    // Not built yet.
    return {};
}

QString Tactil::textoTactil() const {
    // Not built yet.
    return {};
}

void Tactil::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
