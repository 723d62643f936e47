#include "launcher/companion/barra/BarraTexto.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/companion/barra/Aperturas.h"
#include "launcher/companion/barra/CajaNativa.h"
#include "launcher/companion/barra/CajaPropia.h"
#include "launcher/companion/barra/Chat.h"
#include "launcher/companion/barra/EnvioTexto.h"
#include "launcher/companion/barra/VigiaTeclado.h"
#include "launcher/companion/barra/VistaBarra.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/companion/ocultos/Ocultos.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

constexpr Millis PERIODO_RELOJ = 400;
/// The game may hide a field for a moment while the keyboard comes up.
constexpr Millis GRACIA_AL_ABRIR = 1000;

} // namespace

void BarraTexto::abrirEditor(rt::TextField& campo) {
    if (!campo.stage() || !campo.isInput())
        return;
    if (editTf() == &campo)
        return edFoco();
    const Edicion edicion(campo, tipoDe(campo));
    cerrarEditor(true);
    menuApp_->cerrarMenu();

    caja_ = &prepararCaja(edicion);
    edicion_ = edicion;
    const bool seApunta = editAbiertos_.admite();
    const QString modo = editor() ? "campo nativo" : "caja del runtime";
    relojEditor_ = every(PERIODO_RELOJ, [this] { ticEditor(); });
    vista_->dibujarEditor(edicion, cajaPropia_->campoCaja());
    colocarEditor(true);
    if (caja_)
        caja_->mostrar();

    if (seApunta)
        paso(format("escribir: barra abierta para {} · {}", edicion.descripcion(), modo));
    registro().volcarRegistro();
}

void BarraTexto::cerrarEditor(bool guardar) {
    if (guardar)
        editorCambio();
    // Asked only now, because the field's listeners may have closed the bar.
    if (!edicion_)
        return;
    const Ref<rt::TextField> campo = std::exchange(edicion_, std::nullopt)->campo;
    relojEditor_.cancel();
    std::exchange(caja_, nullptr)->soltar();
    vista_->quitar();
    if (stage().focus() == campo)
        callado([this] { stage().setFocus(nullptr); });
    ventana_->tecladoCerrado();
}

void BarraTexto::colocarEditor(bool forzar) {
    if (edicion_)
        vista_->colocar(*edicion_, *caja_, forzar);
}

void BarraTexto::enterEditor(bool delTeclado) {
    envio_->enterEditor(delTeclado);
}

void BarraTexto::edPoner(const QString& texto) {
    if (caja_)
        caja_->poner(texto);
}

void BarraTexto::edFoco() {
    if (caja_)
        caja_->enfocar();
}

void BarraTexto::editorCambio() {
    if (!edicion_)
        return;
    protegido({"escribir: ", &marcha().editErrores}, [this, campo = edicion_->campo] {
        const QString texto = caja_->texto();
        if (campo->text() == texto)
            return;
        campo->setText(texto);
        campo->setSelection(campo->length(), campo->length());
        campo->dispatchEvent(make<rt::Event>(rt::Event::CHANGE, rt::EventFlags{.bubbles = true}));
    });
}

rt::NativeTextField* BarraTexto::editor() const {
    return cajaNativa_->editor();
}

rt::Sprite* BarraTexto::botonPrincipal() const {
    return vista_->botonPrincipal();
}

bool BarraTexto::campoEnPantalla() const {
    if (!edicion_ || !edicion_->campo->stage())
        return false;
    if (edicion_->tipo == Edicion::Tipo::Chat)
        return ocultos_->visibleSalvoOcultos(*edicion_->campo);
    return edicion_->esDeInicio() || visibleEnCadena(*edicion_->campo);
}

int BarraTexto::camposNativos() const {
    return cajaNativa_->camposCreados();
}

QString BarraTexto::resumen() const {
    QString texto = format("escribir {}/{} ({})", editAbiertos(), envio_->editEnviados(),
                           opciones().modoCaja() ? "caja" : "nativo");
    if (const int errores = marcha().editErrores.cuenta(); errores != 0)
        texto += format(" err {}", errores);
    const int sinTeclado = vigia_->sinTeclado();
    const int reintentos = vigia_->reintentosTeclado();
    const int porFoco = aperturas_->abiertasPorFoco();
    if (sinTeclado != 0 || reintentos != 0 || porFoco != 0)
        texto += format(", teclado no subio {} reintentos {} por foco {}", sinTeclado, reintentos, porFoco);
    return texto;
}

Edicion::Tipo BarraTexto::tipoDe(const rt::TextField& campo) const {
    if (Chat::esChat(campo))
        return Edicion::Tipo::Chat;
    if (Chat::esChatVentana(campo))
        return Edicion::Tipo::ChatVentana;
    if (&campo == pantallaInicio_->campoUsuario())
        return Edicion::Tipo::Usuario;
    return &campo == pantallaInicio_->campoClave() ? Edicion::Tipo::Clave : Edicion::Tipo::Otro;
}

Caja& BarraTexto::prepararCaja(const Edicion& edicion) {
    if (!opciones().modoCaja() && cajaNativa_->preparar(edicion)) {
        editAbiertoEn_ = now();
        return *cajaNativa_;
    }
    opciones().modoCaja.poner(true);
    cajaPropia_->preparar(edicion);
    return *cajaPropia_;
}

void BarraTexto::ticEditor() {
    if (campoEnPantalla()) {
        colocarEditor(false);
        vista_->refrescarLineas();
    } else if (!editAbiertoEn_ || now() - *editAbiertoEn_ >= GRACIA_AL_ABRIR) {
        paso("escribir: la caja ya no está en pantalla (ventana cerrada o combate): se cierra la barra");
        cerrarEditor(false);
    }
}

} // namespace launcher
