/*
 * Reconciles the game's own hideOthers setting with the launcher's option on each pass. A value
 * that changed between two passes with the minimap's button present is taken as the player's press
 * and copied into the option. Otherwise a difference is settled by imposing the option on the
 * game. What the last pass saw is kept in two fields, and these decide which side leads.
 */
#include "launcher/companion/ocultos/JugadoresCiudad.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/GestoresJuego.h"
#include "launcher/companion/opciones/PanelOpciones.h"

namespace launcher {

namespace {

/// The minimap's button listens to the first; the city, to the second.
const QString AVISO_AL_BOTON = "UP_DATA_SHOW_PLAYER_VIEW";
const QString AVISO_A_LA_CIUDAD = "HIDE_OTHERS";

bool ocultosEn(const Value& ajustesJuego) {
    return gestores::activo(ajustesJuego, "hideOthers");
}

} // namespace

void JugadoresCiudad::aplicarJugadoresCiudad() {
    const Ref<rt::Class> evento = juego().claseJuego(clases::NOTIFICATION_EVENT);
    const Value ajustesJuego = gestores::buscar(juego(), gestores::AJUSTES);
    const Value bus = gestores::buscar(juego(), gestores::BUS);
    if (!evento || ajustesJuego.isNull() || bus.isNull())
        return;

    const bool hayBoton = bus.call("hasEventListener", {AVISO_AL_BOTON}).toBool();
    const bool ocultos = ocultosEn(ajustesJuego);
    // The button must have been there last time as well, so a value that changes while the minimap
    // is only now appearing is not adopted. After olvidarPartida the stored value is empty and
    // equals neither true nor false, so the first pass cannot adopt either. Example: false seen
    // before and true now makes the option true.
    if (hayBoton && jugBarraVista_ && jugValorVisto_ == !ocultos)
        return adoptar(ocultos);

    if (ocultos != opciones().ocultarJugadores())
        imponer(ajustesJuego, bus, *evento, hayBoton);
    jugBarraVista_ = hayBoton;
    // Read again, since imponer may have changed it. With the older value, the next pass would
    // mistake the launcher's own change for a press of the button.
    jugValorVisto_ = ocultosEn(ajustesJuego);
}

void JugadoresCiudad::olvidarPartida() {
    jugBarraVista_ = false;
    jugValorVisto_.reset();
}

void JugadoresCiudad::adoptar(bool ocultos) {
    jugValorVisto_ = ocultos;
    if (ocultos == opciones().ocultarJugadores())
        return;
    opciones().ocultarJugadores.guardar(ocultos);
    paso(format("jugadores: cambiado con el botón del juego → {} (la app lo recuerda)",
                ocultos ? "OCULTOS" : "visibles"));
    if (capas().capaOpc)
        panelOpciones_->abrirOpciones();
}

void JugadoresCiudad::imponer(const Value& ajustesJuego, const Value& bus, const rt::Class& evento,
                              bool hayBoton) {
    const bool ocultar = opciones().ocultarJugadores();
    const auto avisar = [&](const QString& tipo) {
        bus.call("dispatchEvent", {evento.instantiate({tipo, ocultar})});
    };
    if (hayBoton)
        avisar(AVISO_AL_BOTON);
    // The button's listener may already have changed the setting in answer to the first event, so
    // the direct write and the city's event follow only if it still differs.
    if (ocultosEn(ajustesJuego) != ocultar) {
        ajustesJuego.set("hideOthers", ocultar);
        avisar(AVISO_A_LA_CIUDAD);
    }
    paso(jugCambiosCiudad_,
         format("jugadores (Vellmoor, opción del juego): hideOthers = {} ({})",
                ajustesJuego.get("hideOthers"), hayBoton ? "con el botón del minimapa" : "aún sin minimapa"));
}

} // namespace launcher
