/*
 * Overwrites the stage size that the game's framework holds with the logical one, and can send a
 * resize event so that the game lays itself out for it.
 */
#include "launcher/shell/pantalla/TamanoJuego.h"

#include "launcher/base/Geometria.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/shell/pantalla/RedSeguridad.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {
constexpr Millis ESPERA_REVISION = 2500;
}

void TamanoJuego::fijarTamanoJuego() {
    protegido({QStringLiteral("tamaño del juego: "), &avisosTamano_}, [this] { escribirTamano(); });
}

void TamanoJuego::escribirTamano() {
    const auto claseSR = juego().claseSR();
    const QSize logico = geometria().logico();
    // An unreadable size becomes an invalid QSize, which differs from the logical one and so leads
    // to a write.
    const QSize leido = juego().tamanoSR().value_or(QSize());
    if (!claseSR || leido == logico)
        return;

    claseSR->set("stageWidth", logico.width());
    claseSR->set("stageHeight", logico.height());
    claseSR->call("commit");
    if (std::exchange(tamanoJuegoPuesto_, true))
        paso(avisosTamano_,
             format("el juego volvió a leer el stage ({}): se deja en {}", medidas(leido), medidas(logico)));
    else
        paso(format("el juego coloca su interfaz para {} (había leído {})", medidas(logico), medidas(leido)));
}

void TamanoJuego::remaquetar(const QString& motivo) {
    fijarTamanoJuego();
    if (!leerO({}, [this] { return juego().claseSR(); }))
        return;

    ++remaquetados_;
    // The size is written before the event, so that the listeners find it, and again afterwards,
    // in case handling the event made the game read the real stage.
    protegido({"recolocar el juego: "}, [this] { stage().dispatch(rt::Event::RESIZE); });
    fijarTamanoJuego();
    paso(format("el juego se recoloca para {} ({})", medidas(geometria().logico()), motivo));
    after(ESPERA_REVISION, [this] { redSeguridad_->revisarDesborde(false); });
}

} // namespace launcher
