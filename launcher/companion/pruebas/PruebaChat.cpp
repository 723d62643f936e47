/*
 * Opens and closes the chat's text bar in quick cycles, then sends one message with Intro and
 * another with the bar's button. The cycles chain themselves, while both sends are scheduled at
 * the start and count on the cycles being over by then.
 */
#include "launcher/companion/pruebas/PruebaChat.h"

#include "launcher/companion/barra/BarraTexto.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/NativeTextField.h"

namespace launcher {

namespace {

constexpr int CICLOS = 25;
/// One cycle in so many doesn't wait at all.
constexpr int CICLO_SIN_PAUSA = 3;

} // namespace

void PruebaChat::pruebaChat() {
    if (!campoChat())
        return pasoError("PRUEBA chat: no hay caja del chat");
    abrirYCerrar(1);
    // Of the 25 cycles, 17 wait 90 + 40 ms, about 2.2 s in all, which leaves the bar free well
    // before this.
    after(6000, [this] { enviarConIntro(); });
    after(7500, [this] { enviarConElBoton(); });
}

void PruebaChat::abrirYCerrar(int ciclo) {
    if (ciclo > CICLOS) {
        return paso(
            format("PRUEBA chat: {} aperturas y cierres hechos · barra {} · campos nativos creados: {}",
                   CICLOS, estadoBarra(), barraTexto().camposNativos()));
    }
    abrirBarraDelChat();
    if (rt::NativeTextField* editor = barraTexto().editor())
        editor->setText(format("prisa {}", ciclo));
    // Cycles 3, 6 and so on up to 24 close the bar in the same call that opened it. The next cycle
    // always waits, so these direct calls don't pile up.
    if (ciclo % CICLO_SIN_PAUSA == 0) {
        barraTexto().cerrarEditor(true);
        return abrirYCerrar(ciclo + 1);
    }
    after(90, [this, ciclo] {
        barraTexto().cerrarEditor(true);
        after(40, [this, ciclo] { abrirYCerrar(ciclo + 1); });
    });
}

void PruebaChat::enviarConIntro() {
    abrirBarraDelChat();
    escribir("Hola 1.0.16 con Intro (ñ)");
    pulsarIntro();
    paso(format("PRUEBA chat: Intro → barra {} · caja del juego «{}»", estadoBarra(), textoDelChat()));
}

void PruebaChat::enviarConElBoton() {
    abrirBarraDelChat();
    escribir("Hola 1.0.16 con Enviar");
    // Clicks by event, without a touch; if there is no button, nothing is sent and the log line
    // still shows the state.
    if (const Ref<rt::Sprite> enviar = barraTexto().botonPrincipal())
        enviar->dispatch<rt::MouseEvent>(rt::MouseEvent::CLICK);
    paso(format("PRUEBA chat: «Enviar» → barra {} · caja del juego «{}» · campos nativos: {}", estadoBarra(),
                textoDelChat(), barraTexto().camposNativos()));
}

} // namespace launcher
