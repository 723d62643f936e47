/*
 * Turns the background music off, once for each account, when the app itself has chosen low
 * quality and the player had never set the music. `apuntarSiSinTocar` notes the second condition
 * early, while the game's storage can still show it; `musicaAuto` may use that note much later,
 * when the quality drops. The stored decision then closes the matter for that account.
 */
#include "launcher/companion/calidad/MusicaAuto.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/calidad/Efectos.h"
#include "launcher/companion/hud/Hud.h"
#include "runtime/storage/LocalObjects.h"

namespace launcher {

namespace {

constexpr const char* DESCONOCIDA = "-";
constexpr const char* APAGADA = "apagada";
constexpr const char* APAGADA_SOLA = "apagada (auto)";
constexpr const char* RESPETADA = "respetada";
constexpr Millis DURACION_AVISO = 5000;

QString claveSinTocar(int cuenta) {
    return format("musica_virgen_{}", cuenta);
}

QString claveDecision(int cuenta) {
    return format("musica_auto_{}", cuenta);
}

} // namespace

bool MusicaAuto::musicaSinTocar(int cuenta) {
    const QString clave = format("allowMusic{}", cuenta);
    bool tocada = false;
    QStringList hallazgos;
    for (const char* ruta : {Ajustes::RUTA_PROPIA, "/"}) {
        QString hallazgo = "sin guardar";
        try {
            const auto datos = service<rt::LocalObjects>().open(INDICE_DEL_JUEGO, ruta)->data();
            // The key's presence decides, not its value: a stored true counts as the player's
            // choice just as a stored false does. One path holding it is enough.
            if (datos->contains(clave)) {
                tocada = true;
                hallazgo = datos->value(clave).toString();
            }
        } catch (const rt::Error& error) {
            // A storage that cannot be read adds its error to the log line, and the other path is
            // still tried.
            hallazgo = error.message();
        }
        hallazgos << format("{}: {}", ruta, hallazgo);
    }
    paso(format("música: {} en {} ({}) · ¿la tocó el jugador? {}", clave, INDICE_DEL_JUEGO,
                hallazgos.join(" · "), tocada ? "SÍ (se respeta)" : "NO (sin tocar)"));
    return !tocada;
}

void MusicaAuto::apuntarSiSinTocar(int cuenta) {
    ajustes().guardar(claveSinTocar(cuenta), musicaSinTocar(cuenta) ? "1" : "0");
}

void MusicaAuto::musicaAuto(const Value& ajustesJuego, int cuenta) {
    // No decision is stored here, so one can still be taken if the quality becomes low
    // automatically later.
    if (opciones().calidadOrigen() != OrigenCalidad::Auto || opciones().calidad() != Calidad::Baja)
        return;
    // A decision already taken only restores the text. The flag is left alone, so music that the
    // player has turned on again stays on.
    if (const QString decision = ajustes().leer(claveDecision(cuenta)); !decision.isEmpty()) {
        if (musicaTxt_ == DESCONOCIDA)
            musicaTxt_ = decision == APAGADA ? APAGADA_SOLA : RESPETADA;
    } else if (ajustes().leer(claveSinTocar(cuenta)) == "1") {
        // Only a noted "1" leads here. Both "0" and a missing note count as the player's choice.
        apagar(ajustesJuego, cuenta);
    } else {
        respetar(ajustesJuego, cuenta);
    }
}

void MusicaAuto::respetar(const Value& ajustesJuego, int cuenta) {
    ajustes().guardar(claveDecision(cuenta), RESPETADA);
    musicaTxt_ = RESPETADA;
    paso(format("música: la calidad es baja automática, pero el jugador ya había elegido la música: se "
                "respeta (allowMusic {})",
                ajustesJuego.get("allowMusic")));
}

void MusicaAuto::apagar(const Value& ajustesJuego, int cuenta) {
    // Stored before the game's flags are touched, so that an error further down cannot lead to the
    // music being turned off a second time.
    ajustes().guardar(claveDecision(cuenta), APAGADA);
    musicaTxt_ = APAGADA_SOLA;
    // Music that is already off needs no write or `save`, but the decision and the notice are the
    // same.
    if (ajustesJuego.get("allowMusic").toBool()) {
        ajustesJuego.set("allowMusic", false);
        if (const auto gestor = juego().claseJuego("dravik.manager.BaseManager"))
            callado([&] { gestor->set("isMusicOn", false); });
        ajustesJuego.call("save");
    }
    paso("música de fondo APAGADA (calidad baja automática; los sonidos siguen; se enciende en los Ajustes "
         "del juego) · " +
         efectos_->textoEfectosJuego(ajustesJuego));
    hud_->avisoHud("Música apagada para ir más fluido (Ajustes del juego)", DURACION_AVISO);
}

} // namespace launcher
