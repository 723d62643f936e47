/*
 * Steers the mouse events of a touch to the helper that should answer them, and hides from the
 * game those it should not see. A press is offered first to the assisted tap and, if that
 * declines, to the drag; moves and releases ask the two in the same order. A release that ended
 * either one leaves a time mark, and the click or double click that follows soon after is
 * swallowed. Events sent through `sinteticos_` are ignored by all five handlers, otherwise the
 * assisted tap would feed itself.
 */
#include "launcher/companion/tactil/Tactil.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/tactil/Arrastre.h"
#include "launcher/companion/tactil/DobleToque.h"
#include "launcher/companion/tactil/Minijuegos.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Sinteticos.h"
#include "launcher/companion/tactil/ToqueAsistido.h"
#include "launcher/companion/tactil/VentanasJuego.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/PointerRouter.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace launcher {

namespace {

/// A length on the glass, held within limits in logical units.
struct Medida {
    double milimetros;
    double minimo;
    double maximo;

    // With mmLogico() at 5, the drag threshold is 2.2 × 5 = 11 units; at 3 it would be 6.6 and is
    // raised to the minimum of 8.
    double en(const Geometria& geometria) const {
        return std::clamp(milimetros * geometria.mmLogico(), minimo, maximo);
    }
};

constexpr Medida UMBRAL_ARRASTRE{2.2, 8, 24};
constexpr Medida RADIO_ASISTIDO{3, 10, 22};
constexpr double RADIOS_DE_DERIVA = 1.5;
constexpr Millis PLAZO_CLIC_TRAGADO = 450;
constexpr std::size_t NIVELES_DE_PRUEBA = 6;

} // namespace

void Tactil::tactilDown(rt::MouseEvent& evento) {
    if (sinteticos_->sintetico())
        return;
    // This and `dedo_` come before the target check, so they are updated even when the press has
    // no display object under it.
    arrastre_->tocar();
    dedo_ = evento.stagePoint();
    const auto tocado = evento.targetAs<rt::DisplayObject>();
    if (!tocado)
        return;
    if (marcha().conPrueba("tactil"))
        apuntarToqueDePrueba(evento, *tocado);
    // The assisted tap has already sent its own press to the button, so the finger's press must
    // not reach the game as well.
    if (asistido_->pulsar(dedo_, *tocado))
        evento.stopImmediatePropagation();
    else
        arrastre_->preparar(dedo_, *tocado);
}

void Tactil::tactilMove(rt::MouseEvent& evento) {
    if (sinteticos_->sintetico())
        return;
    // An assisted press hides its moves from the game; how far the finger has drifted is judged at
    // the release.
    if (asistido_->pulsado())
        evento.stopImmediatePropagation();
    else if (arrastre_->tieneDestino() && !evento.buttonDown())
        soltarArrastre();
    else if (arrastre_->seguir(evento.stagePoint()))
        evento.stopImmediatePropagation();
}

void Tactil::tactilUp(rt::MouseEvent& evento) {
    if (sinteticos_->sintetico())
        return;
    // The button gets its click inside levantar(). The mark set afterwards is for the finger's own
    // click, which is still to come.
    if (asistido_->pulsado()) {
        evento.stopImmediatePropagation();
        asistido_->levantar(evento.stagePoint());
        suprimirClic();
    } else if (arrastre_->levantar()) {
        // The game still receives this mouse-up; it is the click after it that is withheld.
        suprimirClic();
    }
}

void Tactil::tactilClic(rt::MouseEvent& evento) {
    const auto tocado = evento.targetAs<rt::DisplayObject>();
    // The order matters: a synthetic click must not use up the mark, and a real one must be
    // swallowed even when it has no target.
    if (sinteticos_->sintetico() || tragarClic(evento) || !tocado)
        return;
    // Input fields inside the keyboard layer are excepted, so tapping one of them does not open
    // the editor on it.
    const Capa& barra = capas().capaTeclado;
    if (esCampoDeEntrada(tocado) && !(barra && barra->contains(tocado)))
        barraTexto_->abrirEditor(*tocado.as<rt::TextField>());
    else if (dobleToque_->emparejar(evento.stagePoint(), *tocado))
        evento.stopImmediatePropagation();
}

void Tactil::tactilDoble(rt::MouseEvent& evento) {
    const auto tocado = evento.targetAs<rt::DisplayObject>();
    if (sinteticos_->sintetico() || tragarClic(evento) || !tocado)
        return;
    if (!dobleToque_->admitirDoble(evento.stagePoint(), *tocado))
        evento.stopImmediatePropagation();
}

void Tactil::soltarArrastre() {
    arrastre_->soltar();
    asistido_->cancelar();
}

bool Tactil::toqueInterrumpido() const {
    return service<rt::PointerRouter>().isCancelling();
}

double Tactil::umbralArrastre() const {
    return UMBRAL_ARRASTRE.en(geometria());
}

double Tactil::radioAsistido() const {
    return RADIO_ASISTIDO.en(geometria());
}

// With a radius of 15 units the tolerance is 22.5; the limits of the radius keep it between 15 and
// 33.
double Tactil::derivaTolerada() const {
    return RADIOS_DE_DERIVA * radioAsistido();
}

Millis Tactil::desdeUltimoToque() const {
    return now() - arrastre_->arrUltT();
}

QString Tactil::textoTactil() const {
    return format("{}, arrastres {}, asistidos {}{}, dobles {}, atrás {}, qte {}/{}, topo {}",
                  barraTexto_->resumen(), arrastre_->arrastres(), asistido_->asistidos(),
                  opciones().toqueAsistido() ? "" : " (apagado)", dobleToque_->doblesSinteticos(),
                  ventanasJuego_->atrasVentanas(), minijuegos_->qteVistos(), minijuegos_->qteTeclas(),
                  minijuegos_->topoGolpes());
}

// A mark set at 1000 swallows a click at 1449 but not one at 1450. It serves once; an expired one
// does nothing until suprimirClic() replaces it.
bool Tactil::tragarClic(rt::MouseEvent& evento) {
    if (!suprimirClic_ || now() - *suprimirClic_ >= PLAZO_CLIC_TRAGADO)
        return false;
    suprimirClic_.reset();
    evento.stopImmediatePropagation();
    return true;
}

void Tactil::apuntarToqueDePrueba(const rt::MouseEvent& evento, rt::DisplayObject& tocado) {
    QStringList clases;
    for (const auto& objeto : cadenaDe(&tocado, NIVELES_DE_PRUEBA))
        clases << objeto->qualifiedClassName();
    paso(format("prueba táctil: dedo en stage {} (local {}) sobre {} · getBounds {}", textoPunto(dedo_),
                textoPunto(evento.localPoint()), clases.join(" < "), textoPunto(zonaDe(tocado).topLeft())));
    if (!capas().capaTeclado && quitarSiEsVelo(tocado))
        paso("prueba táctil: velo del tutorial quitado (tocar otra vez)");
}

} // namespace launcher
