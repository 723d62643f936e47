/*
 * Shows a notice on a layer of its own, over a dark veil, and takes it away again. mostrarAviso()
 * completes the two button actions and hands the result to dibujarAviso(), which does the drawing
 * and replaces any notice already up.
 */
#include "launcher/shell/Avisos.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/shell/Recarga.h"

namespace launcher {

namespace {

constexpr QSizeF CAJA(620, 275);
constexpr double ANCHO_BOTON_1 = 330;
constexpr double ANCHO_BOTON_2 = 190;
constexpr double ALTO_BOTON = 56;
// The veil reaches this far past the screen on each side, so no uncovered edge shows.
constexpr double HOLGURA_VELO = 50;

} // namespace

void Avisos::mostrarAviso(Aviso aviso) {
    if (marcha().recargando)
        return;
    if (!aviso.accion1)
        aviso.accion1 = {this, [this, tipo = aviso.tipo] {
                             recarga_->recargarJuego(format("botón de la app ({})", tipo));
                         }};
    // The lambda copies `aviso` before the assignment, so the `accion2` it calls is the caller's
    // own and not itself. It is called unchecked, so the caller must supply one. Closing comes
    // first, which lets that action put up a new notice.
    aviso.accion2 = {this, [this, aviso] {
                         quitarCaida();
                         paso(format("aviso «{}»: el jugador eligió «{}»", aviso.titulo, aviso.boton2));
                         aviso.accion2();
                     }};
    dibujarAviso(aviso, ANCHO_BOTON_2);
}

void Avisos::dibujarAviso(const Aviso& aviso, double anchoBoton2) {
    quitarCaida();
    barraTexto_->cerrarEditor(true);

    const auto capa = make<rt::Sprite>();
    capa->setName(aviso.tipo);
    const QRectF velo =
        geometria().conFranjas().adjusted(-HOLGURA_VELO, -HOLGURA_VELO, HOLGURA_VELO, HOLGURA_VELO);
    capa->graphics().beginFill(NEGRO, 0.6).drawRect(velo).endFill();

    QRectF caja({}, CAJA);
    caja.moveCenter(geometria().centro());
    dibujarCaja(capa->graphics(), caja, {{FONDO_PANEL, 0.97}, 20, Tinta{ORO}});
    capa->addChild(controles().texto({caja.x(), caja.y() + 20, caja.width(), 36},
                                     {25, ORO, NEGRITA, CENTRADO}, aviso.titulo));
    capa->addChild(controles().texto({caja.x() + 30, caja.y() + 66, caja.width() - 60, 115},
                                     {17, TEXTO, NORMAL, CENTRADO}, aviso.cuerpo));

    // In a box 275 high the row starts at 195, below the text that ends at 181. Across, the first
    // button spans 40 to 370 and the second starts at 390, so `anchoBoton2` must stay under 230 to
    // fit in the 620.
    const double fila = caja.bottom() - 80;
    capa->addChild(
            controles().boton({caja.x() + 40, fila, ANCHO_BOTON_1, ALTO_BOTON}, aviso.boton1, aviso.accion1))
        ->setName("recargar");
    capa->addChild(controles().boton({caja.x() + 390, fila, anchoBoton2, ALTO_BOTON}, aviso.boton2,
                                     aviso.accion2, Controles::Aspecto::Secundario));
    capas().capaCaida.mostrar(capa);
}

void Avisos::quitarCaida() {
    capas().capaCaida.quitar();
}

} // namespace launcher
