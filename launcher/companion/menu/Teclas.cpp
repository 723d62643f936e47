/*
 * Gives a press of Back or Menu to the first open layer, tried in the order text editor, options,
 * diagnostics, app menu, so one press closes at most one of them.
 */
#include "launcher/companion/menu/Teclas.h"

#include "launcher/base/Capas.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/companion/tactil/VentanasJuego.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "runtime/input/KeyboardEvent.h"

namespace launcher {

void Teclas::teclaAtras(rt::KeyboardEvent& evento) {
    const bool atras = evento.keyCode() == rt::keys::BACK;
    if (!atras && evento.keyCode() != rt::keys::MENU)
        return;
    evento.preventDefault();
    evento.stopImmediatePropagation();

    // With none of these open, Menu goes straight to the app menu, while Back opens it only if no
    // game window was closed.
    if (capas().capaTeclado)
        barraTexto_->cerrarEditor(true);
    else if (capas().capaOpc)
        panelOpciones_->cerrarOpciones();
    else if (capas().capaDiag)
        panelDiag_->cerrarDiag();
    else if (capas().menu)
        menuApp_->cerrarMenu();
    else if (!atras || !ventanasJuego_->cerrarVentanaJuego())
        menuApp_->abrirMenu();
}

} // namespace launcher
