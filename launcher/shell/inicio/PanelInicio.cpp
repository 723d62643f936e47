/*
 * Draws the start screen's panel and offers the rows from which a form is built on it. `construct`
 * lays down the frame, icon, titles and foot; the row methods then add their parts on top at the
 * height they are given. Nothing here checks that rows fit or keep apart, so the caller chooses
 * the heights and the panel's `alto`. The row methods hand back the text field or the tick that
 * the caller goes on to use, and `enlace` hands back nothing.
 */
#include "launcher/shell/inicio/PanelInicio.h"

#include "launcher/base/Sesion.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Filters.h"

namespace launcher {

namespace {

constexpr QRgb FONDO_CAJA = 0x12151D;
constexpr QRgb COLOR_PIE = 0x6B7380;
constexpr double LADO_ICONO = 64;
constexpr double MARGEN_LINEA = 20;
constexpr double ALTO_ETIQUETA = 24;
constexpr int MAX_CLAVE = 128;

} // namespace

// `controles` is kept as a reference, so it must outlive the panel.
PanelInicio::PanelInicio(Controles& controles, double alto, QString pie)
    : controles_(controles), alto_(alto), pie_(std::move(pie)) {}

void PanelInicio::construct() {
    setPosition((W - ANCHO) / 2, (H - alto_) / 2);
    // The shadow is on a shape of its own, so that typing does not blur the whole panel again.
    const auto marco = addNew<rt::Shape>();
    dibujarCaja(marco->graphics(), {0, 0, ANCHO, alto_}, {{FONDO_PANEL, 0.86}, 22, Tinta{ORO_OSC, 0.9}});
    marco->setFilters({make<rt::DropShadowFilter>(0, 0, NEGRO, 0.8, 30, 30, 1.5)});

    addChild(controles_.icono({(ANCHO - LADO_ICONO) / 2, 18, LADO_ICONO, LADO_ICONO}));
    linea(84, 44, {34, ORO, NEGRITA, CENTRADO}, "Quenfield")
        ->setFilters({make<rt::GlowFilter>(NEGRO, 0.8, 6, 6, 2)});
    linea(126, 26, {16, SUAVE, NORMAL, CENTRADO}, "Morvane Elbrith entre amigos · beta cerrada");
    // Measured from the bottom, so the foot follows the panel's height while the titles stay fixed
    // at the top.
    linea(alto_ - 28, 22, {13, COLOR_PIE, NORMAL, CENTRADO}, pie_);
}

Ref<rt::TextField> PanelInicio::linea(double y, double alto, const Letra& letra, const QString& contenido) {
    const auto campo = controles_.texto({MARGEN_LINEA, y, ANCHO - 2 * MARGEN_LINEA, alto}, letra, contenido);
    addChild(campo);
    return campo;
}

Ref<rt::TextField> PanelInicio::entrada(double y, const QString& etiqueta, Eco eco) {
    // The label takes the 24 units above `y`, which the caller must leave free.
    addChild(controles_.texto({MARGEN, y - ALTO_ETIQUETA, ANCHO_UTIL, ALTO_ETIQUETA}, {16, SUAVE}, etiqueta));
    dibujarCaja(addNew<rt::Shape>()->graphics(), {MARGEN, y, ANCHO_UTIL, 46},
                {{FONDO_CAJA, 0.95}, 10, Tinta{ORO_OSC}});

    const auto campo = addNew<rt::TextField>();
    campo->setDefaultTextFormat(Letra{21, TEXTO}.estilo());
    // The field sits inside its 46-high box, 12 in from each side, which is why the width loses
    // 24.
    campo->setPosition(MARGEN + 12, y + 9);
    campo->setWidth(ANCHO_UTIL - 24);
    campo->setHeight(30);
    campo->setType(rt::TextFieldType::Input);
    campo->setDisplayAsPassword(eco == Eco::Oculto);
    campo->setMaxChars(eco == Eco::Oculto ? MAX_CLAVE : Sesion::MAX_USUARIO);
    campo->setNeedsSoftKeyboard(true);
    return campo;
}

void PanelInicio::enlace(double y, const QString& rotulo, Controles::Accion accion) {
    linea(y, 30, {17, ORO, NORMAL, CENTRADO}, rotulo);
    const auto zona = addNew<rt::Sprite>();
    // Invisible, but the fill gives the sprite an area to press. It reaches from 6 above the text
    // line to 4 below it, and lies over the text because it is added later.
    zona->graphics().beginFill(NEGRO, 0).drawRect(MARGEN, y - 6, ANCHO_UTIL, 40).endFill();
    controles_.alPulsar(*zona, std::move(accion));
}

Ref<rt::Shape> PanelInicio::casilla(double y, const QString& rotulo, Controles::Accion accion) {
    const auto fila = addNew<rt::Sprite>();
    fila->setPosition(MARGEN, y);
    // The transparent area extends 8 above and below the 26-high box, and its width of 370 takes
    // in the label, which ends at 36 + 334.
    fila->graphics().beginFill(NEGRO, 0).drawRect(0, -8, 370, 42).endFill();
    dibujarCaja(fila->graphics(), {0, 0, 26, 26}, {{FONDO_CAJA}, 6, Tinta{ORO_OSC}});
    fila->addChild(controles_.texto({36, 1, 334, 26}, {17, TEXTO}, rotulo));
    controles_.alPulsar(*fila, std::move(accion));

    // The mark is drawn in the box's own coordinates and starts out visible. Nothing here switches
    // it, so the caller has to show or hide it as the choice changes.
    const auto marca = fila->addNew<rt::Shape>();
    marca->graphics().lineStyle(3, ORO).moveTo(6, 13).lineTo(11, 19).lineTo(20, 7);
    return marca;
}

} // namespace launcher
