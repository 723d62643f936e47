#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/core/Callback.h"

namespace launcher {

class BarraTexto;
class Recarga;

struct Aviso {
    /// Becomes the name of the notice's layer.
    QString tipo;
    QString titulo;
    QString cuerpo;
    QString boton1;
    QString boton2;
    /// Without one, the first button reloads the game.
    rt::Callback<void()> accion1;
    rt::Callback<void()> accion2;
};

/// The one notice that stands above everything else: a title, a text and two buttons.
class Avisos final : public Funcion {
public:
    /// The second button closes it and journals the choice before its action. Ignored during a reload.
    void mostrarAviso(Aviso aviso);
    /// The same picture, with buttons that do nothing but their actions.
    void dibujarAviso(const Aviso& aviso, double anchoBoton2);
    void quitarCaida();

private:
    Usa<BarraTexto> barraTexto_{this};
    Usa<Recarga> recarga_{this};
};

} // namespace launcher
