/*
 * Turns a press on the bar into a tap or a drag. hudDown notes where the finger and the bar are
 * and starts listening on the stage, hudMove moves the bar once the press counts as a drag, and
 * hudUp ends it by storing the new place or toggling the options panel. They share pulsacion_,
 * which is filled from the press to the release.
 */
#include "launcher/companion/hud/ArrastreHud.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/companion/tactil/Tactil.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace launcher {

namespace {

using rt::MouseEvent;

constexpr rt::ListenerOptions ANTES_QUE_NADIE{.capture = true, .priority = 2000};
/// The bar takes this much more of a move than a panel does before it follows the finger.
constexpr double FIRMEZA = 1.2;

} // namespace

void ArrastreHud::hudDown(MouseEvent& evento) {
    evento.stopPropagation();
    pulsacion_ = Pulsacion{.dedo = evento.stagePoint(), .esquina = hud_->zona().topLeft()};
    stage().addEventListener(MouseEvent::MOUSE_MOVE, {this, &ArrastreHud::hudMove}, ANTES_QUE_NADIE);
    stage().addEventListener(MouseEvent::MOUSE_UP, {this, &ArrastreHud::hudUp}, ANTES_QUE_NADIE);
}

void ArrastreHud::hudMove(MouseEvent& evento) {
    if (!pulsacion_)
        return;
    evento.stopImmediatePropagation();
    const QPointF recorrido = evento.stagePoint() - pulsacion_->dedo;
    // Nothing sets movida back during a press, so a drag that returns to its start is still a
    // drag. With a threshold of 10, the bar holds still until |dx| + |dy| reaches 12.
    if (recorrido.manhattanLength() >= FIRMEZA * tactil_->umbralArrastre())
        pulsacion_->movida = true;
    // Reckoned from the corner at the press, so that being held at an edge adds no error to later
    // moves.
    if (pulsacion_->movida)
        hud_->moverHud(pulsacion_->esquina + recorrido);
}

void ArrastreHud::hudUp(MouseEvent& evento) {
    stage().removeEventListener(MouseEvent::MOUSE_MOVE, {this, &ArrastreHud::hudMove}, ANTES_QUE_NADIE);
    stage().removeEventListener(MouseEvent::MOUSE_UP, {this, &ArrastreHud::hudUp}, ANTES_QUE_NADIE);
    // Emptied before anything is redrawn, so that arrastrando() is already false by then.
    const std::optional<Pulsacion> pulsacion = std::exchange(pulsacion_, std::nullopt);
    if (!pulsacion)
        return;
    evento.stopImmediatePropagation();
    tactil_->suprimirClic();

    if (pulsacion->movida)
        return guardarSitio();
    if (tactil_->toqueInterrumpido())
        return;
    if (capas().capaOpc)
        panelOpciones_->cerrarOpciones();
    else
        panelOpciones_->abrirOpciones();
}

void ArrastreHud::guardarSitio() {
    const QPointF esquina = hud_->zona().topLeft();
    // Stored as fractions, which colocarHud multiplies back: 320 on a width of 1280 is kept as
    // 0.25 and becomes 400 on a width of 1600.
    opciones().guardarHudPos(QPointF(esquina.x() / geometria().logW, esquina.y() / geometria().logH));
    paso(format("barra Driftdeck movida a {},{}", esquina.x(), esquina.y()));
    if (capas().capaOpc)
        panelOpciones_->abrirOpciones();
}

} // namespace launcher
