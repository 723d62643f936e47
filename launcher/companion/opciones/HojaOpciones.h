#pragma once

#include "launcher/base/Controles.h"

namespace launcher {

/// Draws the options panel's sheet from the top down: a header, rows of switches, segments and buttons, and a
/// footer. It knows nothing of what the options mean.
class HojaOpciones {
public:
    using Accion = Controles::Accion;

    struct Segmento {
        QString rotulo;
        bool elegido = false;
        Accion accion;
    };

    struct Boton {
        QString rotulo;
        Accion accion;
    };

    static constexpr int CABECERA = 50;
    static constexpr int PIE = 34;

    /// `trasCambio` runs after the action of every switch and segment.
    HojaOpciones(Controles& controles, QSizeF fila, Accion trasCambio);

    void cabecera(const QString& titulo, const QString& subtitulo, const Accion& cerrar);
    /// The action receives the new state.
    void interruptor(const QString& rotulo, const QString& detalle, bool si,
                     const rt::Callback<void(bool)>& accion);
    void segmentos(const QString& rotulo, const std::vector<Segmento>& opciones);
    void botones(const Boton& principal, const Boton& secundario);
    /// Ends the sheet: now that its height is known, its frame is drawn too.
    void pie(const QString& texto);

    const Ref<rt::Sprite>& sprite() const { return hoja_; }
    QSizeF tamano() const { return {ancho_, y_}; }

private:
    Ref<rt::Sprite> nuevaFila();
    Accion conRefresco(const Accion& accion) const;
    /// A box with its label, gold or plain.
    Ref<rt::Sprite> segmento(const QRectF& zona, const QString& rotulo, bool dorado, double tam,
                             const QRectF& zonaRotulo) const;
    void botonPanel(const QRectF& zona, const Boton& boton, Controles::Aspecto aspecto, double tam);

    Controles& controles_;
    const Ref<rt::Sprite> hoja_;
    const double ancho_;
    const double altoFila_;
    const Accion trasCambio_;
    double y_ = CABECERA;
};

} // namespace launcher
