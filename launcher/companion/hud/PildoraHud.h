#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace launcher {

/// The picture of the in-game bar: a pill with a round icon and one line of text, all one touch target.
class PildoraHud final : public rt::Sprite {
public:
    struct Aspecto {
        /// Markup. Without any, the icon stands alone.
        QString contenido;
        int alto = 0;
        /// More opaque, as while the options panel is open.
        bool resaltada = false;

        bool operator==(const Aspecto&) const = default;
    };

    /// Costs nothing when the look is the one that it has.
    void pintar(const Aspecto& aspecto);
    /// That of the pill; the touch area is larger.
    QSize tamano() const { return {ancho_, aspecto_.alto}; }
    const QString& texto() const { return hudTexto_->text(); }

private:
    void construct() override;
    void pintarTexto();
    void pintarFondo();
    void pintarIcono();

    const rt::Ref<rt::Shape> hudFondo_ = make<rt::Shape>();
    const rt::Ref<rt::Shape> hudIcono_ = make<rt::Shape>();
    const rt::Ref<rt::TextField> hudTexto_ = make<rt::TextField>();
    Aspecto aspecto_;
    int ancho_ = 0;
};

} // namespace launcher
