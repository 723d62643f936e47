#pragma once

#include "launcher/base/Funcion.h"

#include <QRectF>

#include <optional>

namespace rt {
class DisplayObject;
class Shape;
class TextField;
} // namespace rt

namespace launcher {

class BarraTexto;
class Caja;
class Chat;
class VigiaTeclado;
struct Edicion;

/// Draws the text bar in the layer `capaTeclado`: a strip along the top, over a veil.
class VistaBarra final : public Funcion {
public:
    /// Builds the layer afresh, around the box when that is a display object. `colocar` has to follow.
    void dibujarEditor(const Edicion& edicion, const Ref<rt::DisplayObject>& caja);
    /// Unless forced, only when the keyboard has changed how many chat lines fit.
    void colocar(const Edicion& edicion, Caja& caja, bool forzar);
    void quitar();
    /// Unless forced, only when the chat has changed.
    void refrescarLineas(bool forzar = false);

    rt::Sprite* botonPrincipal() const { return partes_ ? partes_->principal.get() : nullptr; }

private:
    struct Partes {
        Ref<rt::Sprite> velo;
        Ref<rt::Sprite> fondo;
        Ref<rt::TextField> editTitulo;
        Ref<rt::TextField> editLineas;
        Ref<rt::Shape> editCaja;
        Ref<rt::Sprite> principal;
        Ref<rt::Sprite> cerrar;
        /// Nothing until the first layout.
        std::optional<int> lineasPuestas;
        QString editLineasTxt;
    };

    int lineasQueCaben(const Edicion& edicion, double arriba) const;
    void pintarFondo(double alto);
    void colocarMarco(const QRectF& marco);
    void colocarTexto(rt::TextField& texto, double y, double alto) const;

    Usa<BarraTexto> barra_{this};
    Usa<Chat> chat_{this};
    Usa<VigiaTeclado> vigia_{this};

    std::optional<Partes> partes_;
};

} // namespace launcher
