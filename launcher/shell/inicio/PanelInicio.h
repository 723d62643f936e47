#pragma once

#include "launcher/base/Controles.h"

namespace launcher {

/// The start screen's centred panel: the brand at its top, the version at its foot, and room for a form. Its
/// origin is its top left corner.
class PanelInicio final : public rt::Sprite {
public:
    static constexpr double ANCHO = 470;
    /// Where a form's controls begin, and how wide they are.
    static constexpr double MARGEN = 40;
    static constexpr double ANCHO_UTIL = ANCHO - 2 * MARGEN;

    enum class Eco { Visible, Oculto };

    PanelInicio(Controles& controles, double alto, QString pie);

    /// Each of these adds one row at the height `y`.
    Ref<rt::TextField> linea(double y, double alto, const Letra& letra, const QString& contenido);
    Ref<rt::TextField> entrada(double y, const QString& etiqueta, Eco eco);
    void enlace(double y, const QString& rotulo, Controles::Accion accion);
    /// A box that can be ticked. Answers the tick.
    Ref<rt::Shape> casilla(double y, const QString& rotulo, Controles::Accion accion);

private:
    void construct() override;

    Controles& controles_;
    double alto_;
    QString pie_;
};

} // namespace launcher
