/*
 * Each call looks up the game's sound manager and calls its stopMusic: once for each battle load
 * that is noticed, and on every call while allowMusic is off.
 */
#include "launcher/shell/vigilancia/AhorroMusica.h"

#include "launcher/base/Juego.h"
#include "launcher/shell/vigilancia/Combate.h"

namespace launcher {

void AhorroMusica::ahorroMusica() {
    protegido({"música: ", &marcha().efErrores}, [this] {
        if (const Value sonido = juego().instancia("com.fennick.utils.SoundManager"); !sonido.isNull())
            revisar(sonido);
    });
}

void AhorroMusica::revisar(const Value& sonido) {
    const bool cargando = combate_->cargando();
    if (!cargando)
        musicaCombateParada_ = false;

    // Later passes of the same load skip this branch, so music that starts again meanwhile is left
    // alone unless allowMusic is off.
    if (cargando && !musicaCombateParada_) {
        sonido.call("stopMusic");
        musicaCombateParada_ = true;
        paso(musicaParadas_,
             "música: se para la descarga de la música de fondo mientras carga el combate (el "
             "ancho de banda queda para el combate)");
    } else if (!sonido.get("allowMusic").toBool()) {
        sonido.call("stopMusic");
        if (!std::exchange(musicaApagadaVista_, true))
            paso("música: apagada en el juego: su archivo ya no se descarga");
    } else {
        musicaApagadaVista_ = false;
    }
}

} // namespace launcher
