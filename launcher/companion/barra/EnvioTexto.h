#pragma once

#include "launcher/base/Funcion.h"

#include <optional>

namespace rt {
class KeyboardEvent;
class TextField;
} // namespace rt

namespace launcher {

class BarraTexto;
class InformePantalla;
class VistaBarra;

/// Takes Enter and Back from the text bar's box, and hands Enter on to the field that is being edited.
class EnvioTexto final : public Funcion {
public:
    void editorTecla(rt::KeyboardEvent& evento);
    /// From the keyboard, or else from "Enviar".
    void enterEditor(bool delTeclado);

    int editEnviados() const { return editEnviados_.cuenta(); }

private:
    void enviarAlChat(rt::TextField& campo);
    void enviarAVentana(rt::TextField& campo);
    /// Closes the bar if the player wants that after a message. False unless it is still open for the field.
    bool seguirTrasEnviar(const rt::TextField& campo);
    void enviarTecla(rt::TextField& campo, int codigo);

    Usa<BarraTexto> barra_{this};
    Usa<InformePantalla> informePantalla_{this};
    Usa<VistaBarra> vista_{this};

    std::optional<Millis> ultimoEnter_;
    Tope editEnviados_{20};
};

} // namespace launcher
