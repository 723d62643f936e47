/*
 * Schedules the connection tests that the plan asks for, once the game is up. Each goes through
 * `programar`, which drops a step without a delay and, when its time comes, one overtaken by a
 * reload. The cut itself closes the game's own socket.
 */
#include "launcher/companion/pruebas/PruebaConexion.h"

#include "launcher/base/Capas.h"
#include "launcher/companion/pruebas/PruebaChat.h"
#include "launcher/shell/Recarga.h"
#include "launcher/shell/SegundoPlano.h"
#include "launcher/shell/vigilancia/Conexion.h"
#include "runtime/input/MouseEvent.h"

namespace launcher {

void PruebaConexion::pruebaConexion(const Plan& plan) {
    conElJuego([this, plan] {
        programar(plan.perdida, [this] { cortar(); });
        // `pulsar` is relative: with `perdida` 5000 and `pulsar` 3000 the button is pressed at
        // 8000. Without `perdida` it is ignored.
        if (plan.perdida && plan.pulsar)
            programar(*plan.perdida + *plan.pulsar, [this] { pulsarRecargar(); });
        programar(plan.bg, [this] { cortarEnElFondo(); });
        programar(plan.chat, [this] { pruebaChat_->pruebaChat(); });
    });
}

void PruebaConexion::programar(std::optional<Millis> retraso, Accion accion) {
    if (!retraso)
        return;
    after(*retraso, [this, accion = std::move(accion)] {
        // Checked when the delay ends and not when it is set, since the reload may come in
        // between.
        if (recarga_->recargas() == 0)
            accion();
    });
}

void PruebaConexion::cortar() {
    protegido({"PRUEBA conexión: "}, [this] {
        conexion_->smVigilado().get("socket").call("close", {true});
        paso("PRUEBA conexión: socket del juego cerrado (como si lo cortara el servidor)");
    });
}

void PruebaConexion::pulsarRecargar() {
    const Capa& aviso = capas().capaCaida;
    paso(format("PRUEBA conexión: aviso de la app {} · se pulsa «Recargar»",
                aviso ? "en pantalla" : "NO está"));
    if (const auto boton = aviso ? aviso->getChildByName("recargar") : nullptr)
        boton->dispatch<rt::MouseEvent>(rt::MouseEvent::CLICK);
}

void PruebaConexion::cortarEnElFondo() {
    // The app is told that it is in the background before the cut, so the loss happens while it
    // believes itself there.
    segundoPlano_->alDesactivar();
    cortar();
    after(8000, [this] {
        segundoPlano_->alActivar();
        paso("PRUEBA conexión: vuelta del segundo plano");
    });
}

} // namespace launcher
