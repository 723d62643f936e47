#pragma once

#include "launcher/base/Estilo.h"
#include "launcher/base/Pieza.h"

#include <QRectF>

namespace launcher {

/// The widths that are kept free at the two sides of the window, in physical pixels.
struct Franjas {
    double izquierda = 0;
    double derecha = 0;
};

/// How the logical stage lies in the window.
struct Encuadre {
    /// The window in physical pixels; 0 until one has been adopted.
    int realW = 0;
    int realH = 0;
    /// Physical pixels per logical pixel.
    double escala = 1;
    /// The camera strips beside the logical stage, in logical pixels.
    int marL = 0;
    int marR = 0;
    /// Never below the nominal stage.
    int logW = W;
    int logH = H;

    /// The nominal stage, widened or deepened to fill what the strips leave of the window.
    static Encuadre para(QSize ventana, Franjas franjas);

    QSize real() const { return {realW, realH}; }
    QSize logico() const { return {logW, logH}; }
    QPointF centro() const { return {logW / 2.0, logH / 2.0}; }
    /// The logical stage with its strips: all that the window shows.
    QRectF conFranjas() const { return QRectF(-marL, 0, logW + marL + marR, logH); }
    /// Where a drawing of the nominal size goes to be centred.
    QPointF origenDiseno() const;
    /// The whole-pixel corner nearest to the box's own that keeps it so far inside the logical stage. Of a
    /// box that is too large, the top and the left side are kept.
    QPointF encajar(const QRectF& caja, QSizeF holgura) const;
};

/// The geometry in force, for which everything lays itself out. Only Ventana changes it.
class Geometria final : public Pieza, public Encuadre {
public:
    /// The safe-area insets of the last reading, in physical pixels, and its description.
    int insL = 0;
    int insR = 0;
    QString insetTxt = "-";

    void adoptar(const Encuadre& encuadre) { static_cast<Encuadre&>(*this) = encuadre; }
    /// Reads the insets anew.
    Franjas leerRecorte();

    /// Logical pixels per millimetre of glass.
    double mmLogico() const;
    QSize pantallaCompleta() const;
};

} // namespace launcher
