#include "launcher/companion/BarraTexto.h"

namespace launcher {

void BarraTexto::abrirEditor(rt::TextField&) {
    // Not built yet.
}

void BarraTexto::cerrarEditor(bool) {
    // Not built yet.
}

void BarraTexto::colocarEditor(bool) {
    // Not built yet.
}

void BarraTexto::tecladoInterno(rt::Event&) {
    // Not built yet.
}

void BarraTexto::focoJuego(rt::Event&) {
    // Not built yet.
}

void BarraTexto::enterEditor(bool) {
    // Not built yet.
}

void BarraTexto::edPoner(const QString&) {
    // Not built yet.
}

void BarraTexto::editorCambio() {
    // Not built yet.
}

rt::TextField* BarraTexto::editTf() const {
    // Not built yet.
    return {};
}

rt::NativeTextField* BarraTexto::editor() const {
    // Not built yet.
    return {};
}

rt::Sprite* BarraTexto::botonPrincipal() const {
    // Not built yet.
    return {};
}

int BarraTexto::camposNativos() const {
    // Not built yet.
    return {};
}

void BarraTexto::olvidarPartida() {
    // Not built yet.
}

} // namespace launcher
