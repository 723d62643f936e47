/*
 * Asks the game's server for a battle and then polls: while the battle loads it looks again after
 * a short wait, and once loaded it fires one skill per turn. The loop ends after a set number of
 * successful uses.
 */
#include "launcher/companion/pruebas/PruebaCombate.h"

#include "launcher/base/Juego.h"
#include "launcher/companion/GestoresJuego.h"

namespace launcher {

namespace {

constexpr int CAMPANA = 10002;
constexpr int NODO = 1000205;
constexpr int HABILIDAD = 30811;
constexpr int USOS = 8;
constexpr Millis ENTRE_USOS = 1500;

} // namespace

void PruebaCombate::esperarCombFuego() {
    conElJuego([this] {
        after(8000, [this] { protegido({"PRUEBA combate: "}, [this] { pedirCombate(); }); });
        after(10'500, [this] { usarFuego(); });
    });
}

void PruebaCombate::pedirCombate() {
    cfDesde_ = now();
    juego()
        .instancia("dravik.service.managers.SocketSendManager")
        .call("sendSessionOverToBattle", {CAMPANA, NODO, 1});
    paso("PRUEBA combate: 5032 enviado");
}

void PruebaCombate::usarFuego() {
    // Stays at this value when a use fails, so the next try comes 1.5 s later; only a battle still
    // loading shortens or changes the wait.
    Millis pausa = ENTRE_USOS;
    protegido({"PRUEBA fuego: "}, [&] {
        if (combateCargado())
            return lanzarHabilidad();
        paso("PRUEBA fuego: combate aún cargando");
        pausa = SONDEO;
    });
    // Failed tries don't count, so there is no limit on them: the loop runs until eight uses have
    // gone through.
    if (cfUsos_ < USOS)
        after(pausa, [this] { usarFuego(); });
}

bool PruebaCombate::combateCargado() const {
    // The class may not be there yet, which counts as not loaded.
    const auto modelo = juego().claseJuego(clases::BATTLE_MODEL);
    return modelo && modelo->get("battleUILoaded").toBool();
}

void PruebaCombate::lanzarHabilidad() {
    if (cfUsos_ == 0)
        paso(format("PRUEBA fuego: combate cargado a los {} s", rt::toFixed((now() - cfDesde_) / 1000.0, 1)));
    const Value plantilla =
        juego().instancia("dravik.manager.TempleteManager").call("getSkillTemplateInfoById", {HABILIDAD});
    const Value evento = juego().crear(clases::NOTIFICATION_EVENT, {"ACTION_SKILL_BattleNotic", plantilla});
    juego().instancia(gestores::BUS).call("dispatchEvent", {evento});
    // The count goes up only here, after the event has been dispatched, so a failure in the steps
    // above leaves it as it was.
    paso(format("PRUEBA fuego: habilidad {} usada ({} de {})", HABILIDAD, ++cfUsos_, USOS));
}

} // namespace launcher
