/*
 * Restores stored options over their defaults, saves the in-game bar's position as text and sums
 * up the options for the journal. Quality and position have reading steps of their own, since one
 * depends on a second key and the other is a pair of numbers. textoInicial words the current
 * values, so it shows the stored ones only after leerOpciones.
 */
#include "launcher/base/Opciones.h"

#include <algorithm>
#include <cmath>

namespace launcher {

namespace {
constexpr const char* HUD_POS = "hud_pos";
constexpr int DECIMALES_HUD_POS = 4;
} // namespace

void Opciones::leerOpciones() {
    for (Opcion<bool>* opcion :
         {&gestos, &toqueAsistido, &hudVisible, &ocultarJugadores, &cerrarAlEnviar, &cacheSi})
        opcion->leer();
    for (Opcion<bool>& opcion : ocultar_)
        opcion.leer();
    efectos.leer();
    margenBorde.leer();
    leerCalidad();
    leerHudPos();
}

void Opciones::leerCalidad() {
    if (!calidad.leer())
        return;
    calidadOrigen.leer();
    // A stored quality whose origin is missing or "defecto" counts as the player's choice; only
    // "auto" is kept.
    if (calidadOrigen() != OrigenCalidad::Auto)
        calidadOrigen.poner(OrigenCalidad::Jugador);
}

void Opciones::leerHudPos() {
    const QStringList partes = ajustes_->leer(HUD_POS).split(',');
    if (partes.size() != 2 || partes[0].isEmpty())
        return;
    const double x = rt::toNumber(partes[0]);
    const double y = rt::toNumber(partes[1]);
    // Out-of-range fractions are pulled to the edge: "1.2,0.5" gives (1.0, 0.5).
    if (!std::isnan(x) && !std::isnan(y))
        hudPos_ = QPointF(std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0));
}

void Opciones::guardarHudPos(std::optional<QPointF> fracciones) {
    hudPos_ = fracciones;
    const auto texto = [](double fraccion) { return rt::toFixed(fraccion, DECIMALES_HUD_POS); };
    // No position is stored as an empty string, which leerHudPos splits into one part and so
    // ignores.
    ajustes_->guardar(HUD_POS, hudPos_ ? texto(hudPos_->x()) + ',' + texto(hudPos_->y()) : QString());
}

QString Opciones::textoOcultos() {
    QStringList ocultos;
    for (const Grupo grupo : GRUPOS) {
        if (ocultar(grupo)())
            ocultos << rt::toText(grupo);
    }
    return ocultos.isEmpty() ? "ninguno" : ocultos.join('+');
}

QString Opciones::textoInicial() {
    return format("opciones (1.0.8): ping y FPS {} · ocultos {} · otros jugadores {} · calidad {} ({}) · "
                  "efectos de combate {} · al enviar en el chat {}",
                  hudVisible() ? "sí" : "no", textoOcultos(), ocultarJugadores() ? "OCULTOS" : "visibles",
                  calidad(), calidadOrigen(), efectos(), cerrarAlEnviar() ? "se cierra" : "sigue abierta");
}

} // namespace launcher
