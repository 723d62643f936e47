/*
 * Polls the window size, decides whether a reading can be believed, and turns an accepted one into
 * the geometry that the launcher and the game are laid out for. Readings from the clock and from
 * delayed requests pass through medirVentana(), which may ask for a second one; fijarReal() is
 * where a size is adopted and passed on. Measuring briefly removes the stage's scaling, and a flag
 * keeps the resize events this causes from the listeners further on.
 */
#include "launcher/shell/pantalla/Ventana.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "launcher/companion/menu/Zoom.h"
#include "launcher/shell/Maqueta.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "launcher/shell/pantalla/TamanoJuego.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

#include <QScopedValueRollback>

namespace launcher {

namespace {

constexpr Millis PERIODO_RELOJ = 1000;
constexpr int TICS_EN_CALMA = 3;
constexpr Millis ATENCION_TRAS_AVISO = 30'000;
constexpr Millis ATENCION_TRAS_EMPEZAR = 60'000;
constexpr Millis ESPERA_CONFIRMACION = 400;
constexpr Millis ESPERA_TRAS_TECLADO = 700;

/// A smaller window is not to be believed.
constexpr QSize VENTANA_MINIMA(200, 150);
/// A window that falls short of the screen by no more than this spans it.
constexpr int HOLGURA_PANTALLA = 8;
// Four millimetres in inches; at the assumed 300 dpi that makes 47 pixels.
constexpr double PULGADAS_DE_FRANJA = 4 / 25.4;
constexpr double DPI_SUPUESTOS = 300;
constexpr double FRANJA_MAXIMA = 0.1;

bool esVertical(QSize tamano) {
    return tamano.width() < tamano.height();
}

// The scale is left out: the game works in logical units, so a change of scale alone needs no new
// layout.
bool mismaDisposicion(const Encuadre& a, const Encuadre& b) {
    return a.logico() == b.logico() && a.marL == b.marL && a.marR == b.marR;
}

} // namespace

void Ventana::ponerReloj() {
    every(PERIODO_RELOJ, [this] { ticVentana(); });
}

void Ventana::ticVentana() {
    const QSize pantalla = geometria().pantallaCompleta();
    const bool cambio = std::exchange(pantallaAntes_, pantalla) != pantalla;
    // On the first tick the screen always seems changed, because pantallaAntes_ starts at 0 by 0;
    // that is no notice.
    if (++ticsVentana_ > 1 && cambio)
        avisoVentana();

    // The app's start counts as the first notice.
    const auto& inicioJuego = marcha().inicioJuego;
    const bool atenta = now() - ultimoAvisoVentana_ < ATENCION_TRAS_AVISO ||
                        (inicioJuego && now() - *inicioJuego < ATENCION_TRAS_EMPEZAR);
    // Measures on each tick while attentive, and on every third one, about every 3 s, when calm.
    if (atenta || cambio || pendiente_ || ticsVentana_ % TICS_EN_CALMA == 0)
        medirVentana(cambio ? "fullScreen cambió" : "reloj");
}

void Ventana::medirLuego(const QString& motivo, Millis espera) {
    avisoVentana();
    after(espera, [this, motivo] { medirVentana(motivo); });
}

void Ventana::tecladoCerrado() {
    // Must be cleared before the delayed measurement, which sePuedeMedir() refuses while the
    // keyboard counts as open.
    marcha().tecladoAbierto = false;
    medirLuego("teclado cerrado", ESPERA_TRAS_TECLADO);
}

// A reading equal to the current size drops any pending one. Once the game has started, a
// different size must be read twice running: going from 2400x1080 to 2300x1080, the first reading
// is only stored, and the one 400 ms later adopts it. A third size in between replaces the stored
// one and starts the wait again.
void Ventana::medirVentana(const QString& motivo) {
    if (!sePuedeMedir())
        return;
    const QSize ventana = leerSinEscala(motivo);
    ++mediciones_;
    if (ventana.isEmpty())
        return;

    if (ventana == geometria().real()) {
        pendiente_.reset();
    } else if (resolucion_->esElRectangulo(ventana)) {
        paso(calidadAvisada_, format("pantalla ({}): con el rectángulo de Android puesto se mide {} (= el "
                                     "rectángulo lógico): se ignora",
                                     motivo, medidas(ventana)));
    } else if (marcha().inicioJuego && geometria().realW > 0 && pendiente_ != ventana) {
        pedirConfirmacion(ventana, motivo);
    } else {
        pendiente_.reset();
        fijarReal(ventana, motivo);
    }
}

void Ventana::medirDeCero(const QString& motivo) {
    const Encuadre antes = geometria();
    // With no known size, medirVentana() takes neither the branch for an unchanged window nor the
    // one that asks for confirmation, so a valid reading is adopted at once.
    encuadre_->realW = encuadre_->realH = 0;
    medirVentana(motivo);
    if (geometria().realW == 0)
        encuadre_->adoptar(antes);
}

bool Ventana::sePuedeMedir() const {
    const bool escalaDelJuego = marcha().inicioJuego && stage().scaleMode() != rt::StageScaleMode::ShowAll;
    return !marcha().enSegundoPlano && !marcha().tecladoAbierto && !capas().capaTeclado &&
           !zoom_->ampliado() && !escalaDelJuego;
}

// Only the unscaled stage tells the window's size. Nothing is drawn before it is scaled again.
QSize Ventana::leerSinEscala(const QString& motivo) {
    // While this is set, filtroResize() stops the resize events set off by switching the scale
    // mode.
    const QScopedValueRollback midiendo(midiendo_, true);
    QSize ventana;
    protegido({format("pantalla ({}): ", motivo)}, [&] {
        stage().setScaleMode(rt::StageScaleMode::NoScale);
        ventana = stage().stageSize();
    });
    // Outside the guarded block, so that scaling comes back even when reading fails; the size
    // returned is then empty.
    stage().setScaleMode(rt::StageScaleMode::ShowAll);
    stage().setAlign(rt::StageAlign::TopLeft);
    return ventana;
}

void Ventana::pedirConfirmacion(QSize ventana, const QString& motivo) {
    pendiente_ = ventana;
    paso(format("pantalla ({}): la ventana parece {} (antes {}): se confirma en 0,4 s", motivo,
                medidas(ventana), medidas(geometria().real())));
    after(ESPERA_CONFIRMACION, [this] { medirVentana("confirmar"); });
}

void Ventana::reencuadrar(const QString& motivo) {
    if (geometria().realW > 0)
        fijarReal(geometria().real(), motivo, Ocasion::Forzada);
}

void Ventana::fijarReal(QSize ventana, const QString& motivo, Ocasion ocasion) {
    // One short side is enough: 180x900 would expand to 200x900, so the full screen size is taken
    // instead.
    if (ventana.expandedTo(VENTANA_MINIMA) != ventana)
        ventana = geometria().pantallaCompleta();
    const bool nueva = ventana != geometria().real() && !resolucion_->esElRectangulo(ventana);
    if (ventana.isEmpty() || (!nueva && ocasion != Ocasion::Forzada))
        return;

    const Encuadre antes = geometria();
    const bool primera = antes.realW == 0;
    encuadre_->adoptar(Encuadre::para(ventana, franjaCamara(ventana)));
    if (!primera)
        ++cambiosVentana_;
    apuntarAdopcion(motivo, antes);

    // A zoom set for the old geometry is undone around the new centre before the interface is
    // placed.
    if (zoom_->ampliado())
        zoom_->ponerZoom(1, geometria().centro());
    maqueta_->colocarUi();
    if (!marcha().jugando)
        return;

    // On a resize the game gets the event anyway, so only the size it will read has to be right.
    if (ocasion == Ocasion::Resize || mismaDisposicion(antes, geometria()))
        tamanoJuego_->fijarTamanoJuego();
    else
        tamanoJuego_->remaquetar(motivo);
    if (!primera)
        informePantalla_->pedirPantalla(format("cambio de ventana ({})", motivo));
}

Franjas Ventana::franjaCamara(QSize ventana) {
    Franjas franjas = encuadre_->leerRecorte();
    const QSize pantalla = geometria().pantallaCompleta();
    // On a 2400 pixel wide landscape screen, a window of 2300 already leaves the cutout outside,
    // and keeping a margin would lose that space twice.
    const bool recorteYaFuera =
        pantalla.width() > pantalla.height() && pantalla.width() - ventana.width() > HOLGURA_PANTALLA;
    if (opciones().margenBorde() != Margen::Libre || esVertical(ventana) || recorteYaFuera)
        return {};

    // With no cutout reported, both sides get an assumed strip.
    if (franjas.izquierda <= 0 && franjas.derecha <= 0) {
        const double dpi = deviceOf(*this).screen().facts().dpi;
        franjas.izquierda = franjas.derecha =
            rt::roundToInt(PULGADAS_DE_FRANJA * (dpi > 0 ? dpi : DPI_SUPUESTOS));
    }
    // Each side may take a tenth of the width at most: 100 pixels in a window of 1000.
    const double maxima = ventana.width() * FRANJA_MAXIMA;
    return {std::min(franjas.izquierda, maxima), std::min(franjas.derecha, maxima)};
}

void Ventana::apuntarAdopcion(const QString& motivo, const Encuadre& antes) const {
    const Geometria& ahora = geometria();
    const QSize pantalla = ahora.pantallaCompleta();
    QString linea = format("pantalla ({}): ventana {}", motivo, medidas(ahora.real()));
    if (antes.realW > 0)
        linea += format(" (antes {})", medidas(antes.real()));
    linea +=
        format(" · pantalla {} · {} dpi → el juego ve {} a escala {}", medidas(pantalla),
               deviceOf(*this).screen().facts().dpi, medidas(ahora.logico()), rt::toFixed(ahora.escala, 3));
    if (ahora.marL != 0 || ahora.marR != 0)
        linea += format(" · zona de la cámara libre: {} px lógicos a la izquierda y {} a la derecha",
                        ahora.marL, ahora.marR);

    const int fuera = pantalla.width() - ahora.realW;
    // Widths are only comparable when screen and window have the same orientation; halfway through
    // a rotation the difference would mean nothing.
    if (fuera > HOLGURA_PANTALLA && esVertical(pantalla) == esVertical(ahora.real())) {
        linea += format(
            " · AVISO: la ventana deja fuera {} px de la pantalla (franja negra: recorte de la cámara o "
            "barra del sistema; displayCutoutMode {})",
            fuera, configuracion().recorteModo());
    }
    paso(linea);
}

// Stops only the listeners that come after this one, so it has to be registered ahead of them.
void Ventana::filtroResize(rt::Event& evento) {
    if (midiendo_)
        evento.stopImmediatePropagation();
}

void Ventana::alRedimensionar() {
    paso(redimensiones_, format("stage: {} · fullScreen {} · {}", medidas(stage().stageSize()),
                                medidas(geometria().pantallaCompleta()), stage().scaleMode()));
    if (stage().scaleMode() == rt::StageScaleMode::NoScale)
        fijarReal(stage().stageSize(), "redimensión", Ocasion::Resize);
    // The game may have read the real stage during the resize. Writing again after fijarReal()
    // costs little, as an equal size is left alone.
    if (marcha().jugando)
        tamanoJuego_->fijarTamanoJuego();
}

} // namespace launcher
