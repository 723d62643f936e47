#include "launcher/companion/barra/CajaPropia.h"

#include "launcher/base/Controles.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/barra/EnvioTexto.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/SoftKeyboard.h"

namespace launcher {

namespace {
constexpr double BAJADA = 10;
}

void CajaPropia::preparar(const Edicion& edicion) {
    const rt::TextField& campo = *edicion.campo;
    campoCaja_ = make<rt::TextField>();
    campoCaja_->setType(rt::TextFieldType::Input);
    campoCaja_->setDefaultTextFormat(Letra{TAM_LETRA, COLOR_LETRA}.estilo());
    campoCaja_->setMultiline(edicion.multilinea);
    campoCaja_->setWordWrap(edicion.multilinea);
    campoCaja_->setMaxChars(std::max(0, campo.maxChars()));
    campoCaja_->setRestrict(campo.restrict());
    campoCaja_->setDisplayAsPassword(campo.displayAsPassword());
    campoCaja_->setNeedsSoftKeyboard(true);
    campoCaja_->setText(campo.text());

    campoCaja_->addEventListener(rt::Event::CHANGE, {barra_.get(), &BarraTexto::editorCambio});
    campoCaja_->addEventListener(rt::KeyboardEvent::KEY_DOWN, {envio_.get(), &EnvioTexto::editorTecla});
    // What is typed here must not work the game's shortcuts.
    for (const char* tipo : {rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::KEY_UP})
        campoCaja_->addEventListener(tipo, {this, [](rt::Event& evento) { evento.stopPropagation(); }});
}

void CajaPropia::soltar() {
    const Ref<rt::TextField> campo = std::exchange(campoCaja_, nullptr);
    campo->removeEventListener(rt::Event::CHANGE, {barra_.get(), &BarraTexto::editorCambio});
    if (stage().focus() == campo)
        callado([this] { stage().setFocus(nullptr); });
}

QString CajaPropia::texto() const {
    return campoCaja_->text();
}

void CajaPropia::poner(const QString& texto) {
    campoCaja_->setText(texto);
}

void CajaPropia::enfocar() {
    callado([this, campo = campoCaja_] {
        stage().setFocus(campo);
        campo->setSelection(campo->length(), campo->length());
        service<rt::SoftKeyboard>().requestFor(*campo);
    });
}

void CajaPropia::colocar(const QRectF& marco) {
    const QRectF zona = interior(marco, campoCaja_->multiline(), BAJADA);
    campoCaja_->setPosition(zona.topLeft());
    campoCaja_->setWidth(zona.width());
    campoCaja_->setHeight(zona.height());
}

} // namespace launcher
