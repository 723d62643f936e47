/*
 * Two event listeners lead to the text bar by the same path: pick out the input field, wait a
 * moment, check that it still needs the bar, then open it. The keyboard route cancels the event
 * and asks for a recent touch after the wait; the focus route asks for a recent touch close to the
 * field before it.
 */
#include "launcher/companion/barra/Aperturas.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Juego.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/barra/CajaPropia.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Tactil.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {

constexpr Millis ESPERA_TRAS_TECLADO = 350;
constexpr Millis TOQUE_RECIENTE_TECLADO = 1500;
constexpr Millis ESPERA_TRAS_FOCO = 250;
constexpr Millis TOQUE_RECIENTE_FOCO = 1200;
constexpr double RADIOS_DE_ALCANCE = 2;

} // namespace

void Aperturas::tecladoInterno(rt::Event& evento) {
    const auto campo = campoDe(evento);
    if (!campo)
        return;
    evento.preventDefault();
    paso(tecladoInternoCancelado_,
         format("escribir: teclado del runtime cancelado para {}: se escribe en la barra de arriba",
                getQualifiedName(campo->parent())));
    after(ESPERA_TRAS_TECLADO, [this, debil = rt::Weak(campo)] {
        const auto pendiente = debil.lock();
        // The wait counts towards the limit: a touch 1200 ms before the event is about 1550 ms old
        // here and opens nothing.
        if (sigueEsperando(pendiente) && tactil_->desdeUltimoToque() < TOQUE_RECIENTE_TECLADO)
            barra_->abrirEditor(*pendiente);
    });
}

void Aperturas::focoJuego(rt::Event& evento) {
    const auto campo = campoDe(evento);
    if (!campo || capas().capaTeclado || capas().dentroDeMias(*campo) || !dedoCerca(*campo))
        return;
    after(ESPERA_TRAS_FOCO, [this, debil = rt::Weak(campo)] {
        const auto pendiente = debil.lock();
        if (!sigueEsperando(pendiente))
            return;
        paso(abiertasPorFoco_,
             format(
                 "escribir: la caja {} cogió el foco sin que el toque llegara a ella: se abre la barra igual",
                 getQualifiedName(pendiente->parent())));
        barra_->abrirEditor(*pendiente);
    });
}

Ref<rt::TextField> Aperturas::campoDe(const rt::Event& evento) const {
    const auto campo = evento.targetAs<rt::TextField>();
    // Without the last test, the bar's own box would ask for the bar.
    return campo && campo->isInput() && campo != cajaPropia_->campoCaja() ? campo : nullptr;
}

bool Aperturas::dedoCerca(const rt::TextField& campo) const {
    // With an assisted radius of 20, a field spanning x 100 to 300 accepts a finger from 60 to
    // 340.
    const double alcance = RADIOS_DE_ALCANCE * tactil_->radioAsistido();
    return tactil_->desdeUltimoToque() <= TOQUE_RECIENTE_FOCO &&
           zonaDe(campo).adjusted(-alcance, -alcance, alcance, alcance).contains(tactil_->dedo());
}

bool Aperturas::sigueEsperando(const Ref<rt::TextField>& campo) const {
    // The null test comes first because the field may have been destroyed during the wait.
    return campo && !capas().capaTeclado && campo->stage() && stage().focus() == campo;
}

} // namespace launcher
