#pragma once

#include "launcher/companion/pruebas/Guion.h"

namespace launcher {

/// "chatprisa=": opens and closes the text bar as fast as no finger could, and then sends in both ways.
class PruebaChat final : public Guion {
public:
    void pruebaChat();

private:
    void abrirYCerrar(int ciclo);
    void enviarConIntro();
    void enviarConElBoton();
    const char* estadoBarra() const { return barraAbierta() ? "abierta" : "cerrada"; }
};

} // namespace launcher
