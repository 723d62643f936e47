#pragma once

#include "launcher/base/Funcion.h"

#include <QRectF>

namespace launcher {

struct Edicion;

/// The text bar's box, into which the player types. It is prepared for each opening.
class Caja : public Funcion {
public:
    /// The bar has been drawn: shows the box and raises the keyboard.
    virtual void mostrar() = 0;
    virtual void soltar() = 0;

    virtual QString texto() const = 0;
    virtual void poner(const QString& texto) = 0;
    virtual void enfocar() = 0;
    /// Puts the box inside that frame.
    virtual void colocar(const QRectF& marco) = 0;

protected:
    static constexpr unsigned COLOR_LETRA = 0xF2F4F8;
    static constexpr double TAM_LETRA = 25;

    /// The room for text within the frame. A single line starts `bajada` below the frame's top.
    static QRectF interior(const QRectF& marco, bool multilinea, double bajada) {
        return multilinea ? marco.adjusted(10, 6, -10, -6) : marco.adjusted(10, bajada, -10, bajada - 16);
    }
};

} // namespace launcher
