#include "launcher/shell/Maqueta.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/companion/BarraTexto.h"
#include "launcher/companion/Hud.h"
#include "launcher/companion/MenuApp.h"
#include "launcher/companion/Minijuegos.h"
#include "launcher/companion/PanelOpciones.h"
#include "launcher/companion/Resolucion.h"
#include "launcher/shell/FondoInicio.h"
#include "launcher/shell/FranjaCarga.h"

namespace launcher {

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
    if (mias.capaOpc)
        panelOpciones_->abrirOpciones();
    resolucion_->aplicarResolucion();
    if (mias.menu)
        menuApp_->abrirMenu();
}

} // namespace launcher
