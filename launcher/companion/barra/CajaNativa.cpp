#include "launcher/companion/barra/CajaNativa.h"

#include "launcher/base/Geometria.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/barra/EnvioTexto.h"
#include "launcher/companion/barra/VigiaTeclado.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/NativeTextField.h"
#include "runtime/input/SoftKeyboardEvent.h"

namespace launcher {

namespace {

constexpr int LETRA_MINIMA = 14;
constexpr double BAJADA = 8;
constexpr Millis ESPERA_PARA_QUITAR = 60;

rt::ReturnKeyLabel teclaIntro(const Edicion& edicion) {
    if (edicion.multilinea)
        return rt::ReturnKeyLabel::Default;
    if (edicion.esMensaje())
        return rt::ReturnKeyLabel::Go;
    return edicion.tipo == Edicion::Tipo::Usuario ? rt::ReturnKeyLabel::Next : rt::ReturnKeyLabel::Done;
}

} // namespace

bool CajaNativa::preparar(const Edicion& edicion) {
    Ref<rt::NativeTextField>& campo = edicion.multilinea ? stVarias_ : stUna_;
    if (!campo)
        campo = crear(edicion.multilinea);
    editor_ = campo;
    if (editor_)
        intentar("teclado: propiedades del campo: ", [&] { ajustar(edicion); });
    return static_cast<bool>(editor_);
}

void CajaNativa::mostrar() {
    // The watch starts first, because the keyboard may report itself before `assignFocus` returns.
    vigia_->vigilarTeclado();
    intentar("teclado: no se pudo mostrar el campo: ", [campo = editor_] {
        campo->setAttached(true);
        campo->setVisible(true);
        campo->assignFocus();
        const auto fin = static_cast<int>(campo->text().size());
        campo->selectRange(fin, fin);
    });
}

void CajaNativa::soltar() {
    const Ref<rt::NativeTextField> campo = std::exchange(editor_, nullptr);
    callado([&] { campo->setVisible(false); });
    after(ESPERA_PARA_QUITAR, [this, campo] {
        if (campo != editor_)
            protegido({"escribir: quitar el campo: ", &marcha().editErrores},
                      [&] { campo->setAttached(false); });
    });
}

QString CajaNativa::texto() const {
    return editor_->text();
}

void CajaNativa::poner(const QString& texto) {
    editor_->setText(texto);
}

void CajaNativa::enfocar() {
    callado([this] { editor_->assignFocus(); });
}

void CajaNativa::colocar(const QRectF& marco) {
    intentar("escribir: no se pudo colocar el campo: ", [&] {
        editor_->setFontSize(std::max(LETRA_MINIMA, rt::roundToInt(TAM_LETRA * geometria().escala)));
        editor_->setViewPort(interior(marco, editor_->multiline(), BAJADA).toRect());
    });
}

Ref<rt::NativeTextField> CajaNativa::crear(bool multilinea) {
    try {
        const auto campo = make<rt::NativeTextField>(multilinea);
        escuchar(*campo);
        paso(format("teclado: campo nativo {} creado (se reutiliza: no se destruye en la partida)",
                    multilinea ? "de varias líneas" : "de una línea"));
        return campo;
    } catch (const rt::Error& error) {
        marcha().editErrores.contar();
        pasoError(format("teclado: no se pudo crear el campo nativo ({}): la barra usa la caja de texto del "
                         "runtime",
                         error.message()));
        return nullptr;
    }
}

void CajaNativa::escuchar(rt::NativeTextField& campo) {
    const auto mientrasSeUse = [&](const char* tipo, auto accion) {
        campo.addEventListener(tipo, {this, [this, accion](rt::Event& evento) {
                                          if (editor_ && evento.target() == editor_.get())
                                              accion(evento);
                                      }});
    };
    const auto tecla = [this](rt::Event& evento) {
        envio_->editorTecla(dynamic_cast<rt::KeyboardEvent&>(evento));
    };
    mientrasSeUse(rt::Event::CHANGE, [this](rt::Event&) { barra_->editorCambio(); });
    mientrasSeUse(rt::KeyboardEvent::KEY_DOWN, tecla);
    mientrasSeUse(rt::KeyboardEvent::KEY_UP, tecla);
    mientrasSeUse(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                  [this](rt::Event&) { vigia_->editorTeclado(true); });
    mientrasSeUse(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                  [this](rt::Event&) { vigia_->editorTeclado(false); });
}

void CajaNativa::ajustar(const Edicion& edicion) {
    const rt::TextField& campo = *edicion.campo;
    editor_->setFontFamily("_sans");
    editor_->setColor(COLOR_LETRA);
    editor_->setText(campo.text());
    editor_->setMaxChars(std::max(0, campo.maxChars()));
    editor_->setRestrict(campo.restrict());
    editor_->setDisplayAsPassword(campo.displayAsPassword());
    editor_->setSoftKeyboardType(edicion.numerico ? rt::KeyboardType::Number : rt::KeyboardType::Default);
    editor_->setReturnKeyLabel(teclaIntro(edicion));
    editor_->setAutoCorrect(edicion.esMensaje());
    editor_->setAutoCapitalize(edicion.esMensaje() ? rt::AutoCapitalize::Sentence : rt::AutoCapitalize::None);
}

void CajaNativa::intentar(const QString& prefijo, const std::function<void()>& accion) const {
    if (!protegido({prefijo}, accion))
        marcha().editErrores.contar();
}

} // namespace launcher
