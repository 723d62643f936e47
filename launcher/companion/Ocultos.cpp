#include "launcher/companion/Ocultos.h"

namespace launcher {

void Ocultos::aplicarOcultos() {
    // Not built yet.
}

void Ocultos::cambiarOculto(Grupo, bool) {
    // Not built yet.
}

void Ocultos::buscarDeNuevo() {
    // Not built yet.
}

std::vector<Ref<rt::DisplayObject>> Ocultos::objetivosOcultar(Grupo) {
    // Not built yet.
    return {};
}

bool Ocultos::visibleSalvoOcultos(rt::DisplayObject&) {
    // Not built yet.
    return {};
}

void Ocultos::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
