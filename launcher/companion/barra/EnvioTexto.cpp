#include "launcher/companion/barra/EnvioTexto.h"

#include "launcher/base/Opciones.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/barra/VistaBarra.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"

namespace launcher {

namespace {

using rt::KeyboardEvent;

/// Some keyboards report Enter going down, some going up, and some both.
constexpr Millis ENTRE_INTROS = 350;
constexpr Millis ESPERA_DEL_ECO = 700;
constexpr Millis ESPERA_DE_VENTANA = 120;

QString sinSaltosAlFinal(QString texto) {
    while (texto.endsWith('\r') || texto.endsWith('\n'))
        texto.chop(1);
    return texto;
}

} // namespace

void EnvioTexto::editorTecla(KeyboardEvent& evento) {
    if (evento.keyCode() == rt::keys::BACK) {
        evento.preventDefault();
        if (evento.type() == KeyboardEvent::KEY_DOWN)
            barra_->cerrarEditor(true);
        return;
    }
    const auto& edicion = barra_->edicion();
    if (evento.keyCode() != rt::keys::ENTER || !edicion || edicion->multilinea)
        return;
    if (ultimoEnter_ && now() - *ultimoEnter_ < ENTRE_INTROS)
        return;
    ultimoEnter_ = now();
    enterEditor(true);
}

void EnvioTexto::enterEditor(bool delTeclado) {
    barra_->editorCambio();
    // A copy, because the field's listeners may close the bar.
    const std::optional<Edicion> edicion = barra_->edicion();
    if (!edicion)
        return;
    rt::TextField& campo = *edicion->campo;
    if (!edicion->esMensaje()) {
        enviarTecla(campo, rt::keys::ENTER);
        barra_->cerrarEditor(false);
    } else if (campo.text().trimmed().isEmpty()) {
        if (delTeclado)
            barra_->cerrarEditor(true);
    } else if (edicion->tipo == Edicion::Tipo::Chat) {
        enviarAlChat(campo);
    } else {
        enviarAVentana(campo);
    }
}

void EnvioTexto::enviarAlChat(rt::TextField& campo) {
    const int letras = campo.length();
    enviarTecla(campo, rt::keys::ENTER);
    paso(editEnviados_,
         format("chat: mensaje enviado desde la barra ({} letras) · la caja del juego queda con {}", letras,
                campo.length()));
    if (editEnviados() == 1)
        informePantalla_->pedirPantalla("primer mensaje del chat desde el móvil");
    if (!seguirTrasEnviar(campo))
        return;
    barra_->edPoner(campo.text());
    barra_->edFoco();
    if (barra_->campoEnPantalla())
        after(ESPERA_DEL_ECO, [this] { vista_->refrescarLineas(); });
    else
        barra_->cerrarEditor(false);
}

void EnvioTexto::enviarAVentana(rt::TextField& campo) {
    const int letras = campo.length();
    enviarTecla(campo, rt::keys::ENTER);
    paso(editEnviados_, format("chat en ventana: mensaje enviado desde la barra ({} letras)", letras));
    if (!seguirTrasEnviar(campo))
        return;
    // A chat window empties its field a moment after the key.
    after(ESPERA_DE_VENTANA, [this, enviado = rt::Weak(&campo)] {
        if (!enviado || enviado != barra_->editTf())
            return;
        barra_->edPoner(sinSaltosAlFinal(enviado->text()));
        barra_->edFoco();
    });
}

bool EnvioTexto::seguirTrasEnviar(const rt::TextField& campo) {
    if (opciones().cerrarAlEnviar())
        barra_->cerrarEditor(false);
    return barra_->editTf() == &campo;
}

void EnvioTexto::enviarTecla(rt::TextField& campo, int codigo) {
    callado([&] { stage().setFocus(&campo); });
    protegido({format("escribir: tecla {}: ", codigo), &marcha().editErrores}, [&] {
        const rt::Key tecla{codigo, codigo};
        campo.dispatchEvent(make<KeyboardEvent>(KeyboardEvent::KEY_DOWN, tecla));
        if (campo.stage())
            campo.dispatchEvent(make<KeyboardEvent>(KeyboardEvent::KEY_UP, tecla));
    });
}

} // namespace launcher
