/*
 * Lays out the launcher's own interface again from the current geometry, layer by layer.
 */
#include "launcher/shell/Maqueta.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/companion/tactil/Minijuegos.h"
#include "launcher/shell/carga/FranjaCarga.h"
#include "launcher/shell/inicio/FondoInicio.h"

namespace launcher {

// `capaUi` must exist, while `capaDiag`, `capaOpc` and `menu` may be null and are then skipped.
void Maqueta::colocarUi() {
    const Capas& mias = capas();
    mias.capaUi->setPosition(geometria().origenDiseno());
    fondoInicio_->colocar();
    if (mias.capaDiag)
        mias.capaDiag->setPosition(geometria().origenDiseno());
    franjaCarga_->colocar();
    barraTexto_->colocarEditor(true);
    minijuegos_->colocarFlechas();
    hud_->colocarHud();
    // The panel and the menu are placed by opening them again, so each is tested first; otherwise
    // a relayout would open a closed one.
    if (mias.capaOpc)
        panelOpciones_->abrirOpciones();
    resolucion_->aplicarResolucion();
    if (mias.menu)
        menuApp_->abrirMenu();
}

} // namespace launcher
