/*
 * Hides the figures of other armies and brings back those that no longer need hiding. Each pass
 * lists the figures to hide, compares them with jugMundo_, which remembers what was hidden here,
 * and then hides the first set and shows the rest. Turning the option off or leaving the map
 * yields an empty list, so the same path restores everything remembered.
 */
#include "launcher/companion/ocultos/JugadoresMundo.h"

#include "launcher/base/Opciones.h"
#include "launcher/companion/GestoresJuego.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Dictionary.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace launcher {

namespace {

const QString CLASE_FIGURA = "map.outercity.view.mapphysics::ArmyView";
/// The map's own pass that stops the animations which are out of view.
const QString PARAR_LEJANAS = "outSceneMovies";
constexpr int SIN_EJERCITO = -1;

/// The army records, by id. Empty while the map is off the stage or has no model.
rt::Dictionary::Entries ejercitosALaVista(const Value& mundo) {
    if (mundo.isNull())
        return {};
    const auto mapa = rt::fromValue<Ref<rt::DisplayObject>>(mundo.get("mapView"));
    if (!mapa || !mapa->stage())
        return {};
    const Value modelo = mundo.get("model");
    if (modelo.isNull())
        return {};
    const auto ejercitos = rt::fromValue<Ref<rt::Dictionary>>(modelo.get("allArmyDict"));
    return ejercitos ? ejercitos->entries() : rt::Dictionary::Entries();
}

} // namespace

void JugadoresMundo::aplicarJugadoresMundo() {
    const Figuras ajenas = opciones().ocultarJugadores() ? figurasAjenas() : Figuras();
    // Remembered figures that are no longer wanted hidden: with A and B remembered and B and C
    // wanted, A is shown again while B and C are hidden.
    Figuras sobrantes = jugMundo_.keys();
    std::erase_if(sobrantes, [&](const auto& figura) { return std::ranges::count(ajenas, figura) > 0; });
    ocultar(ajenas);
    mostrar(sobrantes);
}

JugadoresMundo::Figuras JugadoresMundo::figurasAjenas() const {
    const auto ejercitos = ejercitosALaVista(gestores::buscar(juego(), gestores::MUNDO));
    if (ejercitos.isEmpty())
        return {};

    const int propio = ejercitoPropio();
    Figuras figuras;
    for (const Value& ejercito : ejercitos) {
        const auto figura = ejercito.isNull() ? nullptr : ejercito.get("armyView").as<rt::DisplayObject>();
        // The class name must match exactly, so an army drawn by another class, even a derived
        // one, is left alone.
        if (figura && ejercito.get("id").toInt() != propio && figura->qualifiedClassName() == CLASE_FIGURA)
            figuras.push_back(figura);
    }
    return figuras;
}

int JugadoresMundo::ejercitoPropio() const {
    return leerO(SIN_EJERCITO, [this] {
        return gestores::buscar(juego(), gestores::EJERCITO).get("army").get("id").toInt();
    });
}

void JugadoresMundo::ocultar(const Figuras& figuras) {
    for (const auto& figura : figuras) {
        // Noted before the figure is touched, so that mostrar can find it even if a later step
        // fails. Figures already noted pass through here again, which hides those the game has
        // shown since.
        jugMundo_[*figura] = {};
        if (figura->visible())
            figura->setVisible(false);
        callado([&] {
            if (figura->get("isPlaying").toBool())
                figura->set("isPlaying", false);
        });
    }
    // Logged once: the flag is set by the first non-empty list, since an empty one stops the test
    // before the exchange.
    if (!figuras.empty() && !std::exchange(jugAvisoMundo_, true))
        paso(format("jugadores (mapa del mundo): {} ejércitos de otros jugadores ocultos", figuras.size()));
}

void JugadoresMundo::mostrar(const Figuras& figuras) {
    Ref<rt::DisplayObject> mapa;
    for (const auto& figura : figuras) {
        jugMundo_.remove(*figura);
        figura->setVisible(true);
        // This starts the animation of distant figures too. The map's own pass, called once after
        // the loop, stops those out of view, so it has to come after all of them have been set
        // playing.
        callado([&] { figura->set("isPlaying", true); });
        if (const auto padre = figura->parent(); !mapa && padre && padre->has(PARAR_LEJANAS))
            mapa = padre;
    }
    if (mapa)
        callado([&] { mapa->call(PARAR_LEJANAS); });
    if (!figuras.empty())
        paso(format("jugadores (mapa del mundo): {} ejércitos visibles otra vez", figuras.size()));
}

} // namespace launcher
