#include "launcher/companion/Tactil.h"

#include "launcher/base/Geometria.h"

#include <algorithm>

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

double Tactil::umbralArrastre() const {
    return std::clamp(2.2 * geometria().mmLogico(), 8.0, 24.0);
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
