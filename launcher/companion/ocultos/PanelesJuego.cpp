/*
 * Finds the game's panels by class name and splits them into the parts to hide. A walk from the
 * stage collects one panel per group, and then each panel yields its parts together with the way
 * to hide them. Quests and events are taken apart, while the other groups are hidden whole.
 */
#include "launcher/companion/ocultos/PanelesJuego.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Guardas.h"

#include <QHash>

namespace launcher {

namespace {

using enum Ocultable::Modo;
using Paneles = std::map<Grupo, Ref<rt::DisplayObject>>;

// The stage's children are level 0, so objects down to four steps below the stage are examined.
constexpr int ULTIMO_NIVEL = 3;

const QHash<QString, Grupo> CLASES_OCULTABLES{
    {"ui.tasktracebar::TaskTraceBar", Grupo::Misiones},
    {"ui.toptoolbar::TopToolsBar", Grupo::Eventos},
    {"ui.queuebar::QueueBar", Grupo::Avisos},
    {"mainBar::ChatBar", Grupo::Chat},
};
const QString BOTON = "com.fennick.ui.controls::BaseButton";
const QString LISTA_DE_ICONOS = "com.fennick.ui.controls.container::SimpleTileList";

void buscarClases(const rt::DisplayObject& padre, int nivel, const Capas& capas, Paneles& vistos) {
    for (const auto& hijo : padre.childSpan()) {
        // The launcher's own layers are skipped with everything inside them.
        if (capas.esMia(*hijo))
            continue;
        const auto clase = CLASES_OCULTABLES.find(hijo->qualifiedClassName());
        // A recognised panel is not searched further. If a second one of the same group turns up,
        // it replaces the first.
        if (clase != CLASES_OCULTABLES.end())
            vistos[*clase] = hijo;
        else if (nivel < ULTIMO_NIVEL)
            buscarClases(*hijo, nivel + 1, capas, vistos);
    }
}

void partesDeMisiones(rt::DisplayObject& panel, std::vector<Ocultable>& partes) {
    if (const auto lista = panel.get("taskTraceView").as<rt::DisplayObject>())
        partes.push_back({lista, Invisible});
    // Transparent rather than invisible, so the game can go on switching the tip's visible
    // property by itself.
    if (const auto pista = panel.get("openTipView").as<rt::DisplayObject>())
        partes.push_back({pista, Transparente});
}

void partesDeEventos(const rt::DisplayObject& barra, std::vector<Ocultable>& partes) {
    Ref<rt::DisplayObject> iconos;
    for (const auto& hijo : barra.childSpan()) {
        const QString clase = hijo->qualifiedClassName();
        // Only direct children are looked at. Each button becomes a part of its own, but only the
        // first icon list is taken.
        if (clase == BOTON)
            partes.push_back({hijo, Transparente});
        else if (clase == LISTA_DE_ICONOS && !iconos)
            iconos = hijo;
    }
    if (iconos)
        partes.push_back({iconos, Invisible});
}

void partesDe(Grupo grupo, const Ref<rt::DisplayObject>& panel, std::vector<Ocultable>& partes) {
    if (grupo == Grupo::Misiones)
        partesDeMisiones(*panel, partes);
    else if (grupo == Grupo::Eventos)
        partesDeEventos(*panel, partes);
    else
        partes.push_back({panel, Transparente});
}

} // namespace

Ocultables buscarOcultables(const rt::DisplayObject& stage, const Capas& capas) {
    Paneles paneles;
    buscarClases(stage, 0, capas, paneles);

    Ocultables ocultables;
    // Each group is read on its own. The parts go straight into the map's entry, so those found
    // before a failed read stay listed.
    for (const auto& [grupo, panel] : paneles)
        callado([&] { partesDe(grupo, panel, ocultables[grupo]); });
    return ocultables;
}

} // namespace launcher
