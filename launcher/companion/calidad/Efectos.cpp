/*
 * Translates between the launcher's effects level and the flags in the game's account settings.
 * `aplicarEfectos` is meant to be called repeatedly: for a newly seen account it writes the option
 * or accepts the game's flags, and after that it compares the flags with `efVisto_` to notice
 * changes made inside the game. `cambiarEfectos` goes the other way, from the panel to the game.
 * Whatever writes the scene or hit flags must renew `efVisto_`, or the launcher's own write would
 * pass for the player's.
 */
#include "launcher/companion/calidad/Efectos.h"

#include "launcher/base/Capas.h"
#include "launcher/companion/GestoresJuego.h"
#include "launcher/companion/calidad/MusicaAuto.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/shell/pantalla/InformePantalla.h"

namespace launcher {

namespace {

using enum NivelEfectos;
using gestores::activo;

const QString ESCENA = "allowSceneEffect";
const QString GOLPES = "allowAttactedEffect";
const QString SOMBRA = "shadowEffect";
const QString MUSICA = "allowMusic";
const QString AVISO_ESCENA = "sceneEffectClose";

QString claveHecho(int cuenta) {
    return format("efectos_hecho_{}", cuenta);
}

/// 0 or less while the game has no account.
int cuentaDe(const Value& ajustesJuego) {
    return ajustesJuego.isNull() ? 0 : ajustesJuego.get("userId").toInt();
}

/// Each pair of flags has a level of its own, so the level also tells whether they have changed.
NivelEfectos modoDelJuego(const Value& ajustesJuego) {
    // Scene and hits on is `Completos`, hits alone `Reducidos`, neither `Minimos`. Scene alone is
    // `Personal`, a mix that `ponerEfectos` never writes.
    const bool golpes = activo(ajustesJuego, GOLPES);
    if (activo(ajustesJuego, ESCENA))
        return golpes ? Completos : Personal;
    return golpes ? Reducidos : Minimos;
}

QString mensajeDe(NivelEfectos nivel) {
    if (nivel == Completos)
        return "Efectos completos";
    return nivel == Minimos ? "Efectos mínimos: combate más rápido" : "Efectos reducidos";
}

} // namespace

void Efectos::aplicarEfectos() {
    protegido({"efectos de combate: ", &marcha().efErrores}, [this] {
        const Value ajustesJuego = gestores::buscar(juego(), gestores::AJUSTES);
        const int cuenta = cuentaDe(ajustesJuego);
        // Without an account nothing is remembered, so a later call starts afresh.
        if (cuenta <= 0)
            return;
        // Stores the account and tells in the same step whether it is a different one. A new
        // account also gets its shadow handled again.
        if (std::exchange(efUid_, cuenta) != cuenta) {
            efSombraSesion_ = false;
            primeraVezEfectos(ajustesJuego, cuenta);
        }
        // Right after `primeraVezEfectos` this finds no difference, since `efVisto_` has just been
        // set from the same flags.
        adoptarCambios(ajustesJuego);
        // Done once for each account handled, so a shadow that is switched on later in the game
        // stays on.
        if (!std::exchange(efSombraSesion_, true))
            quitarSombra(ajustesJuego);
        musicaAuto_->musicaAuto(ajustesJuego, cuenta);
    });
}

void Efectos::cambiarEfectos(NivelEfectos nivel) {
    // `Personal` only describes flags found in the game and cannot be asked for, so the nearest
    // level without scene effects takes its place.
    if (nivel == Personal)
        nivel = Reducidos;
    // `ponerEfectos` reads the level from the option, so it must be stored first.
    opciones().efectos.guardar(nivel);

    const Value ajustesJuego = leerO({}, [this] { return gestores::buscar(juego(), gestores::AJUSTES); });
    protegido({"efectos de combate (panel): "}, [&] {
        if (const int cuenta = cuentaDe(ajustesJuego); cuenta > 0)
            ponerEfectos(ajustesJuego, cuenta, "panel");
        else
            paso(format("efectos de combate: {} (se aplica cuando el juego tenga la cuenta)", nivel));
    });
    hud_->avisoHud(mensajeDe(nivel));
    informePantalla_->pedirPantalla(format("efectos {}", nivel));
}

void Efectos::sin3DModoGpu() {
    if (apagado3D_)
        return;
    callado([this] {
        const Ref<rt::Class> config = juego().claseJuego(clases::COMPONENT_SETTING);
        if (!config || !activo(config, "use3D"))
            return;
        config->set("use3D", false);
        // Set only after a withdrawal: while the class is missing or does not ask for 3D, later
        // calls look again.
        apagado3D_ = true;
        pasoError("la configuración del juego pide la capa 3D, que la variante GPU no tiene: use3D = false");
    });
}

QString Efectos::textoEfectosJuego(const Value& ajustesJuego) const {
    QStringList partes;
    for (const QString& opcion : {ESCENA, GOLPES, SOMBRA, MUSICA})
        partes << format("{} {}", opcion, ajustesJuego.get(opcion));
    return partes.join(", ");
}

void Efectos::olvidarPartida() {
    // With no account remembered, even the same one goes through `primeraVezEfectos` in the next
    // game load, which renews `efVisto_` and the shadow handling.
    efUid_ = 0;
    apagado3D_ = false;
}

void Efectos::primeraVezEfectos(const Value& ajustesJuego, int cuenta) {
    if (ajustes().leer(claveHecho(cuenta)).isEmpty()) {
        // Must come before `ponerEfectos`, whose `save` could leave a music key in the game's
        // storage that the player never set.
        musicaAuto_->apuntarSiSinTocar(cuenta);
        return ponerEfectos(ajustesJuego, cuenta, "1.ª vez en este móvil para esta cuenta");
    }
    const NivelEfectos nivel = modoDelJuego(ajustesJuego);
    efVisto_ = nivel;
    // `Personal` does not replace the stored option here, though it is remembered as seen.
    if (nivel != opciones().efectos() && nivel != Personal)
        opciones().efectos.guardar(nivel);
    paso(format("efectos de combate: esta cuenta ya los tiene puestos en este móvil: se respeta lo del juego "
                "({} · {})",
                nivel, textoEfectosJuego(ajustesJuego)));
}

void Efectos::adoptarCambios(const Value& ajustesJuego) {
    const NivelEfectos nivel = modoDelJuego(ajustesJuego);
    // Shadow and music take no part in the level, so a change in those alone is not noticed here.
    if (!efVisto_ || efVisto_ == nivel)
        return;
    efVisto_ = nivel;
    paso(format("efectos de combate: cambiados DENTRO del juego (Ajustes o aviso del combate) → {} · {} (la "
                "app lo adopta)",
                nivel, textoEfectosJuego(ajustesJuego)));
    if (nivel == opciones().efectos())
        return;
    opciones().efectos.guardar(nivel);
    // Opening the panel again makes it show the adopted level.
    if (capas().capaOpc)
        panelOpciones_->abrirOpciones();
}

void Efectos::quitarSombra(const Value& ajustesJuego) {
    if (opciones().efectos() == Completos || !activo(ajustesJuego, SOMBRA))
        return;
    // There is no `save` here, and `efVisto_` needs no renewal because the shadow is not part of
    // the level.
    ajustesJuego.set(SOMBRA, false);
    paso("efectos de combate: shadowEffect = false (esta sesión; el juego no la guarda) · " +
         textoEfectosJuego(ajustesJuego));
}

void Efectos::ponerEfectos(const Value& ajustesJuego, int cuenta, const QString& motivo) {
    const NivelEfectos nivel = opciones().efectos();
    const bool completos = nivel == Completos;
    // Must be read before the flags are written, as afterwards the two would always agree.
    const bool cambiaEscena = activo(ajustesJuego, ESCENA) != completos;
    // The flags for scene, hits and shadow become on, on, on for `Completos`; off, on, off for
    // `Reducidos`; and all off for `Minimos`.
    ajustesJuego.set(ESCENA, completos);
    ajustesJuego.set(GOLPES, nivel != Minimos);
    ajustesJuego.set(SOMBRA, completos);
    efSombraSesion_ = true;
    ajustesJuego.call("save");
    if (cambiaEscena)
        avisarEscena();

    // Read back from the flags instead of copied from the option: a stored `Personal` is written
    // as scene off and hits on, which reads as `Reducidos`.
    efVisto_ = modoDelJuego(ajustesJuego);
    paso(format("efectos de combate: {} ({}) · {} · save(){}", nivel, motivo, textoEfectosJuego(ajustesJuego),
                cambiaEscena ? " · aviso «sceneEffectClose»" : ""));
    // Written last, so an error in the steps above leaves the account unmarked and a later game
    // load treats it as new.
    ajustes().guardar(claveHecho(cuenta), "1");
}

void Efectos::avisarEscena() {
    protegido({"efectos de combate: aviso sceneEffectClose: "}, [this] {
        const Value bus = gestores::buscar(juego(), gestores::BUS);
        if (bus.isNull())
            return;
        const Ref<rt::Class> clase = juego().claseJuego("battle.events.BattleEvent");
        // Without the game's event class, a plain event of the same type is sent.
        const Value evento =
            clase ? Value(clase->instantiate({AVISO_ESCENA, nullptr})) : Value(make<rt::Event>(AVISO_ESCENA));
        bus.call("dispatchEvent", {evento});
    });
}

} // namespace launcher
