/*
 * Changes the effects level from the app, then the same settings from the game's side, then from
 * the app again, logging both sides along the way. The four steps are timed from the game's start,
 * and each gets the game's settings object from `conAjustes`.
 */
#include "launcher/companion/pruebas/PruebaEfectos.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/GestoresJuego.h"
#include "launcher/companion/calidad/Efectos.h"
#include "launcher/companion/calidad/MusicaAuto.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/companion/opciones/ResumenOpciones.h"

namespace launcher {

void PruebaEfectos::esperarPrueba1015() {
    conElJuego([this] { pruebaApp1015(); });
}

void PruebaEfectos::pruebaApp1015() {
    conAjustes(3000, [this](const Value& delJuego) {
        musicaAuto_->musicaSinTocar(delJuego.get("userId").toInt());
        paso(format("PRUEBA1015 a: efectos {} · {} · calidad {} ({}) · {}", opciones().efectos(),
                    efectos_->textoEfectosJuego(delJuego), opciones().calidad(), opciones().calidadOrigen(),
                    resumen_->textoOpciones()));
    });
    conAjustes(6000, [this](const Value& delJuego) {
        panel_->abrirOpciones();
        efectos_->cambiarEfectos(NivelEfectos::Minimos);
        paso("PRUEBA1015 b (panel Mínimos): " + efectos_->textoEfectosJuego(delJuego));
    });
    conAjustes(9000, [this](const Value& delJuego) {
        // Written straight to the game's settings, past the app. The names must keep the game's
        // own spelling.
        delJuego.set("allowSceneEffect", true);
        delJuego.set("allowAttactedEffect", true);
        delJuego.call("save");
        paso("PRUEBA1015 c (Ajustes del juego: todo sí)");
    });
    // Two seconds after the game's change, the app's level is read before it is changed again;
    // read later, it would show only the app's own choice.
    conAjustes(11'000, [this](const Value& delJuego) {
        panel_->cerrarOpciones();
        paso(format("PRUEBA1015 d: efectos de la app {} · {}", opciones().efectos(),
                    efectos_->textoEfectosJuego(delJuego)));
        efectos_->cambiarEfectos(NivelEfectos::Reducidos);
        paso("PRUEBA1015 e (panel Reducidos): " + efectos_->textoEfectosJuego(delJuego));
    });
}

void PruebaEfectos::conAjustes(Millis retraso, std::function<void(const Value&)> accion) {
    after(retraso, [this, accion = std::move(accion)] {
        // The settings are looked up when the step runs and not when it is scheduled, and inside
        // the guard, so a failed lookup is caught too.
        protegido({"PRUEBA1015: "}, [&] { accion(juego().instancia(gestores::AJUSTES)); });
    });
}

} // namespace launcher
