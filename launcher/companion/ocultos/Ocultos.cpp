/*
 * Keeps the chosen panels hidden by applying the options again on every pass. The targets come
 * from a search of the stage that is reused for a while, and ocultosVivos_ holds the look each
 * object had before it was hidden. That record is what tells an object hidden here from one the
 * game hid, and what restoring relies on.
 */
#include "launcher/companion/ocultos/Ocultos.h"

#include "launcher/base/Capas.h"
#include "launcher/companion/hud/Hud.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace launcher {

namespace {

using enum Ocultable::Modo;

// Walking the stage on every frame would be costly: a search made at 5000 is reused at 6999 and
// repeated at 7000.
constexpr Millis VIGENCIA_BUSQUEDA = 2000;

/// Writes only what differs, since it runs on every frame and the game's setters may do real work.
void ponerAspecto(const Ref<rt::DisplayObject>& objeto, double alpha, bool mouseEnabled, bool mouseChildren) {
    if (objeto->alpha() != alpha)
        objeto->setAlpha(alpha);
    if (const auto tocable = objeto.as<rt::InteractiveObject>();
        tocable && tocable->mouseEnabled() != mouseEnabled)
        tocable->setMouseEnabled(mouseEnabled);
    if (const auto padre = objeto.as<rt::DisplayObjectContainer>();
        padre && padre->mouseChildren() != mouseChildren)
        padre->setMouseChildren(mouseChildren);
}

} // namespace

void Ocultos::aplicarOcultos() {
    // Objects still hidden count as work, so the passes go on after the last option is turned off
    // until they have been restored.
    if (!marcha().juegoArrancado || !hayTrabajo())
        return;
    for (const Grupo grupo : GRUPOS) {
        for (const Ocultable& objetivo : objetivos(grupo))
            callado([&] { ponerOculto(objetivo, opciones().ocultar(grupo)()); });
    }
}

void Ocultos::cambiarOculto(Grupo grupo, bool ocultarlo) {
    opciones().ocultar(grupo).guardar(ocultarlo);
    // Without this, a panel that appeared since the last search would be missing from both the
    // pass and the count below.
    buscarDeNuevo();
    aplicarOcultos();

    const int cuantos = static_cast<int>(objetivosOcultar(grupo).size());
    paso(format("ocultar {}: {} ({} objetos del juego)", grupo, ocultarlo ? "sí" : "no", cuantos));
    if (ocultarlo && cuantos == 0)
        hud_->avisoHud("Se ocultará cuando aparezca");
}

std::vector<Ref<rt::DisplayObject>> Ocultos::objetivosOcultar(Grupo grupo) {
    std::vector<Ref<rt::DisplayObject>> objetos;
    for (const Ocultable& objetivo : objetivos(grupo)) {
        // The references are weak, so a panel the game has dropped since the search is skipped.
        if (objetivo.objeto)
            objetos.push_back(objetivo.objeto.lock());
    }
    return objetos;
}

bool Ocultos::visibleSalvoOcultos(rt::DisplayObject& objeto) {
    if (&objeto == &stage())
        return true;
    const auto padre = objeto.parent();
    // Climbs to the stage, and an object with no parent on the way is not on screen. Only the
    // property changed here is excused: a panel made transparent here still counts as hidden if
    // the game sets its visible to false.
    return padre && (objeto.visible() || ocultoAqui(objeto, Invisible)) &&
           (objeto.alpha() > OPACIDAD_INVISIBLE || ocultoAqui(objeto, Transparente)) &&
           visibleSalvoOcultos(*padre);
}

void Ocultos::olvidarPartida() {
    ocRefs_.clear();
    ocultosVivos_.clear();
    buscarDeNuevo();
}

bool Ocultos::hayTrabajo() const {
    return std::ranges::any_of(GRUPOS, [this](Grupo grupo) { return opciones().ocultar(grupo)(); }) ||
           ocultosVivos_.size() > 0;
}

std::vector<Ocultable> Ocultos::objetivos(Grupo grupo) {
    if (!ocBuscado_ || now() - *ocBuscado_ >= VIGENCIA_BUSQUEDA) {
        ocBuscado_ = now();
        // One search refreshes all the groups. A group that was not found gets an empty list from
        // the lookup below.
        ocRefs_ = marcha().juegoArrancado ? buscarOcultables(stage(), capas()) : Ocultables();
    }
    return ocRefs_[grupo];
}

void Ocultos::ponerOculto(const Ocultable& objetivo, bool si) {
    const auto objeto = objetivo.objeto.lock();
    if (!objeto)
        return;
    if (si)
        ocultar(objeto, objetivo.modo);
    else if (ocultosVivos_.contains(*objeto))
        restaurar(objeto);
}

void Ocultos::ocultar(const Ref<rt::DisplayObject>& objeto, Ocultable::Modo modo) {
    // Saved only the first time. A later pass would find the object already hidden and record
    // alpha 0 or a disabled mouse as its normal look.
    if (!ocultosVivos_.contains(*objeto)) {
        const auto tocable = objeto.as<rt::InteractiveObject>();
        const auto padre = objeto.as<rt::DisplayObjectContainer>();
        // A panel that is caught fading in must not come back all but transparent.
        ocultosVivos_[*objeto] = {.modo = modo,
                                  .alpha = objeto->alpha() > OPACIDAD_INVISIBLE ? objeto->alpha() : 1,
                                  .mouseEnabled = tocable && tocable->mouseEnabled(),
                                  .mouseChildren = padre && padre->mouseChildren()};
    }
    if (modo == Transparente)
        ponerAspecto(objeto, 0, false, false);
    else if (objeto->visible())
        objeto->setVisible(false);
}

void Ocultos::restaurar(const Ref<rt::DisplayObject>& objeto) {
    // Copied before the entry is removed. The saved mode decides what to undo, whatever mode a
    // newer search gives.
    const Guardado antes = ocultosVivos_[*objeto];
    ocultosVivos_.remove(*objeto);
    if (antes.modo == Transparente)
        ponerAspecto(objeto, antes.alpha, antes.mouseEnabled, antes.mouseChildren);
    else
        objeto->setVisible(true);
}

bool Ocultos::ocultoAqui(rt::DisplayObject& objeto, Ocultable::Modo modo) {
    const Guardado* guardado = ocultosVivos_.find(objeto);
    return guardado && guardado->modo == modo;
}

} // namespace launcher
