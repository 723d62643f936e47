/*
 * Gives the test scripts their common steps: polling for a condition, acting on the text bar and
 * the Back key, and describing the result in words. The actions call the launcher's own methods or
 * dispatch an event, so they take effect without a real touch. For real touches, pedir writes a
 * request whose coordinates enPixeles has converted to screen pixels.
 */
#include "launcher/companion/pruebas/Guion.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Registro.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/barra/Chat.h"
#include "launcher/companion/menu/MenuApp.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/NativeTextField.h"
#include "runtime/text/TextField.h"

#include <QImage>

namespace launcher {

namespace {

// Out of 255: fainter pixels count as empty.
constexpr int ALFA_MINIMO = 40;

/// Of every second pixel in every second row, those that show something.
int pixelesDibujados(const rt::NativeTextField& campo) {
    // The size is raised to at least 1 by 1, because an image without width or height could not be
    // drawn into.
    const QImage imagen = campo.drawViewPort(campo.viewPort().size().toSize().expandedTo({1, 1}));
    int cuantos = 0;
    for (int y = 0; y < imagen.height(); y += 2) {
        for (int x = 0; x < imagen.width(); x += 2)
            cuantos += qAlpha(imagen.pixel(x, y)) > ALFA_MINIMO;
    }
    return cuantos;
}

} // namespace

// If the condition already holds, the action runs inside this call, before it returns. Otherwise
// each timer carries copies of both functions to the next look. There is no limit on the number of
// looks, so a condition that stays false is polled for good.
void Guion::cuando(std::function<bool()> condicion, Accion accion, Millis periodo) {
    if (condicion())
        accion();
    else
        after(periodo, [=, this] { cuando(condicion, accion, periodo); });
}

void Guion::conElJuego(Accion accion) {
    cuando([this] { return marcha().juegoArrancado && !marcha().recargando; }, std::move(accion));
}

void Guion::pulsarAtras() {
    raiz().dispatch<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, rt::Key{.keyCode = rt::keys::BACK},
                                       rt::EventFlags{.bubbles = true, .cancelable = true});
}

QString Guion::pulsarAtrasSinMenu() {
    pulsarAtras();
    // The dispatch has run its listeners by the time it returns, so the menu can be checked
    // straight away.
    if (!capas().menu)
        return "menú no";
    menuApp_->cerrarMenu();
    return "menú ABIERTO (se cierra)";
}

bool Guion::barraAbierta() const {
    return static_cast<bool>(capas().capaTeclado);
}

const char* Guion::suerteDeLaBarra() const {
    return barraAbierta() ? "SIGUE" : "cerrada";
}

void Guion::abrirBarraDelChat() {
    if (rt::TextField* campo = campoChat())
        barraTexto_->abrirEditor(*campo);
}

void Guion::escribir(const QString& texto) {
    // The text has to be in place before editorCambio is told of the change.
    barraTexto_->edPoner(texto);
    barraTexto_->editorCambio();
}

void Guion::pulsarIntro() {
    barraTexto_->enterEditor(true);
}

QString Guion::infoEditor() const {
    const rt::NativeTextField* editor = barraTexto_->editor();
    if (!editor)
        return "sin campo";
    // Several scripts may run at once, and the bar may be open on a password.
    const rt::TextField* campo = barraTexto_->editTf();
    const QString texto = campo && campo->displayAsPassword() ? "***" : editor->text();
    const QString estado =
        format("stage {} visible {} texto «{}»", editor->isAttached(), editor->visible(), texto);
    // Drawing may throw; the state gathered above is then still reported, with the error's message
    // in place of the pixel count.
    try {
        return format("{} · píxeles dibujados {}", estado, pixelesDibujados(*editor));
    } catch (const rt::Error& error) {
        return format("{} · draw: {}", estado, error.message());
    }
}

// Asked for again on each call, so that a step after a reload does not use an earlier field.
rt::TextField* Guion::campoChat() const {
    return chat_->campoChat();
}

QString Guion::textoDelChat() const {
    const rt::TextField* campo = campoChat();
    return campo ? campo->text() : "?";
}

void Guion::pedir(const QString& linea) const {
    paso(linea);
    registro().volcarRegistro();
}

int Guion::enPixeles(double logico) const {
    // With a scale of 1.5, a length of 100 becomes 150 and the point (100, 40) becomes "150 60";
    // each coordinate is rounded by itself.
    return rt::roundToInt(logico * geometria().escala);
}

QString Guion::enPixeles(QPointF punto) const {
    return format("{} {}", enPixeles(punto.x()), enPixeles(punto.y()));
}

// Lets derived scripts reach the bar, since the member itself is private.
BarraTexto& Guion::barraTexto() const {
    return *barraTexto_;
}

} // namespace launcher
