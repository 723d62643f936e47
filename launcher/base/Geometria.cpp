#include "launcher/base/Geometria.h"

#include "launcher/base/Textos.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace launcher {

namespace {

constexpr double MM_POR_PULGADA = 25.4;
constexpr double PIXELES_POR_MM_SUPUESTOS = 6;

} // namespace

Encuadre Encuadre::para(QSize ventana, Franjas franjas) {
    const double ancho = ventana.width();
    const double alto = ventana.height();
    const double escala = std::min((ancho - franjas.izquierda - franjas.derecha) / W, alto / H);
    const int marL = rt::toInt(std::ceil(franjas.izquierda / escala));
    const int marR = rt::toInt(std::ceil(franjas.derecha / escala));
    return {.realW = ventana.width(),
            .realH = ventana.height(),
            .escala = escala,
            .marL = marL,
            .marR = marR,
            .logW = std::max(W, rt::roundToInt(ancho / escala) - marL - marR),
            .logH = std::max(H, rt::roundToInt(alto / escala))};
}

QPointF Encuadre::origenDiseno() const {
    return QPoint(rt::roundToInt((logW - W) / 2.0), rt::roundToInt((logH - H) / 2.0));
}

QPointF Encuadre::encajar(const QRectF& caja, QSizeF holgura) const {
    const auto limitar = [](double deseado, double libre, double margen) {
        return rt::roundToInt(std::max(margen, std::min(deseado, libre - margen)));
    };
    return QPoint(limitar(caja.x(), logW - caja.width(), holgura.width()),
                  limitar(caja.y(), logH - caja.height(), holgura.height()));
}

Franjas Geometria::leerRecorte() {
    insL = insR = 0;
    try {
        const auto [limites, segura] = deviceOf(*this).screen().areas();
        if (!segura || segura->isEmpty()) {
            insetTxt = format("ninguna (safeArea {})", segura ? textoZona(*segura) : "null");
            return {};
        }
        const double izquierda = std::max(0.0, segura->left() - limites.left());
        const double derecha = std::max(0.0, limites.right() - segura->right());
        const double arriba = std::max(0.0, segura->top() - limites.top());
        const double abajo = std::max(0.0, limites.bottom() - segura->bottom());

        insL = rt::toInt(izquierda);
        insR = rt::toInt(derecha);
        insetTxt = format("izq {} · der {}", izquierda, derecha);
        if (arriba != 0 || abajo != 0)
            insetTxt += format(" · arriba {} · abajo {}", arriba, abajo);
        insetTxt +=
            format(" px (safeArea {} en {}x{})", textoZona(*segura), limites.width(), limites.height());
        return {izquierda, derecha};
    } catch (const rt::Error& error) {
        insetTxt = format("no disponible ({})", error.message());
        return {};
    }
}

double Geometria::mmLogico() const {
    const double dpi = deviceOf(*this).screen().facts().dpi;
    return (dpi > 0 ? dpi / MM_POR_PULGADA : PIXELES_POR_MM_SUPUESTOS) / escala;
}

QSize Geometria::pantallaCompleta() const {
    return {stage().fullScreenWidth(), stage().fullScreenHeight()};
}

} // namespace launcher
