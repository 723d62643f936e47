/*
 * Creates the bar, decides what it says and keeps it within the stage. pintarHud builds the
 * content from the current message or from the measurements and hands it to PildoraHud; when that
 * changes the size, colocarHud finds the place again and moverHud fits it in. The layer capaHud
 * holds the bar, and while it is empty, painting and moving do nothing.
 */
#include "launcher/companion/hud/Hud.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/hud/ArrastreHud.h"
#include "launcher/companion/hud/PildoraHud.h"
#include "launcher/companion/hud/Ping.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/input/MouseEvent.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr QPointF SITIO_INICIAL(334, 3);
/// What stays free between the bar and the stage's edges.
constexpr QSizeF HOLGURA(4, 3);
/// A message has surely expired so long after its time.
constexpr Millis RETRASO_DEL_BORRADO = 50;

constexpr QRgb VERDE = 0x7EE787;
constexpr QRgb SEPARADOR = 0x6B7380;
constexpr int PING_REGULAR = 120;
constexpr int PING_MALO = 250;
constexpr double FPS_BUENOS = 20;
constexpr double FPS_REGULARES = 12;

int altoHud(const Geometria& geometria) {
    // The limits apply before rounding: a logical millimetre of 6 gives 27, and one of 5 gives
    // 22.5, which is raised to 26.
    return rt::roundToInt(std::clamp(4.5 * geometria.mmLogico(), 26.0, 34.0));
}

QString enColor(QRgb color, const QString& texto) {
    // The padding restores leading zeros: 0x00FF00 is converted to "ff00" and has to read
    // "00ff00".
    return format("<font color='#{}'>{}</font>", QString::number(color, 16).rightJustified(6, '0'),
                  html(texto));
}

QString partePing(int ping) {
    // Tested first, because SIN_RED is negative too and would pass for a value not yet measured.
    if (ping == Ping::SIN_RED)
        return enColor(ROJO, "sin red");
    if (ping < 0)
        return enColor(SUAVE, "… ms");
    // Up to 119 is green, 120 to 249 is gold, and 250 or more is red.
    return enColor(ping < PING_REGULAR ? VERDE : ping < PING_MALO ? ORO : ROJO, format("{} ms", ping));
}

QString parteFps(double fps) {
    if (fps <= 0)
        return enColor(SUAVE, "… FPS");
    // The colour goes by the unrounded rate: 11.4 is red and 12 is gold.
    const QRgb color = fps >= FPS_BUENOS ? VERDE : fps >= FPS_REGULARES ? ORO : ROJO;
    return enColor(color, format("{} FPS", rt::roundToInt(fps)));
}

} // namespace

void Hud::crearHud() {
    if (capas().capaHud)
        return;
    const auto barra = make<PildoraHud>();
    barra->setName("driftdeck");
    barra->addEventListener(rt::MouseEvent::MOUSE_DOWN, {arrastreHud_.get(), &ArrastreHud::hudDown});
    capas().capaHud.mostrar(barra);
    // This first paint also places the bar, since its size changes from an empty one.
    pintarHud();
    paso(format("barra Driftdeck en {},{} ({})", barra->x(), barra->y(), medidas(barra->tamano())));
}

void Hud::avisoHud(const QString& mensaje, Millis duracion) {
    hudMensaje_ = mensaje;
    hudMensajeHasta_ = now() + duracion;
    pintarHud();
    // Makes the message go even if nothing else paints. It cannot cut a newer message short,
    // because contenido() checks the latest hudMensajeHasta_.
    after(duracion + RETRASO_DEL_BORRADO, [this] { pintarHud(); });
}

void Hud::pintarHud() {
    PildoraHud* barra = pildora();
    if (!barra)
        return;
    const QSize antes = barra->tamano();
    barra->pintar({.contenido = contenido(),
                   .alto = altoHud(geometria()),
                   .resaltada = static_cast<bool>(capas().capaOpc)});
    // A wider text could push the bar over the right edge, so a new size needs a new fit.
    if (barra->tamano() != antes)
        colocarHud();
}

void Hud::colocarHud() {
    // The stored place is out of date while the finger holds the bar elsewhere.
    if (arrastreHud_->arrastrando())
        return moverHud(zona().topLeft());
    const auto& fracciones = opciones().hudPos();
    moverHud(fracciones ? QPointF(fracciones->x() * geometria().logW, fracciones->y() * geometria().logH)
                        : SITIO_INICIAL);
}

void Hud::moverHud(QPointF esquina) {
    if (PildoraHud* barra = pildora())
        barra->setPosition(geometria().encajar(QRectF(esquina, barra->tamano()), HOLGURA));
}

QRectF Hud::zona() const {
    return pildora() ? QRectF(pildora()->position(), pildora()->tamano()) : QRectF();
}

QString Hud::textoVisible() const {
    return pildora() ? pildora()->texto() : QString();
}

PildoraHud* Hud::pildora() const {
    // The cast holds as long as this layer is given nothing but a PildoraHud, as crearHud does.
    return static_cast<PildoraHud*>(capas().capaHud.get());
}

QString Hud::contenido() const {
    // Messages come before the visibility option, so they show even with the measurements switched
    // off. Without either, the empty content leaves the icon, which can still be pressed.
    if (!hudMensaje_.isEmpty() && now() < hudMensajeHasta_)
        return enColor(ORO, hudMensaje_);
    if (!opciones().hudVisible())
        return {};
    return partePing(ping_->pingActual()) + enColor(SEPARADOR, "  ·  ") +
           parteFps(monitorCuadros_->fpsActual());
}

} // namespace launcher
