#pragma once

#include "launcher/companion/barra/Caja.h"

namespace rt {
class TextField;
}

namespace launcher {

class BarraTexto;
class EnvioTexto;

/// The box as an input field of the runtime, for phones on which the native one does not work. The field lies
/// in the bar's layer and lasts for one opening.
class CajaPropia final : public Caja {
public:
    /// Takes the field's text and limits.
    void preparar(const Edicion& edicion);
    void mostrar() override { enfocar(); }
    void soltar() override;

    QString texto() const override;
    void poner(const QString& texto) override;
    void enfocar() override;
    void colocar(const QRectF& marco) override;

    /// Empty unless this box is in use.
    const Ref<rt::TextField>& campoCaja() const { return campoCaja_; }

private:
    Usa<BarraTexto> barra_{this};
    Usa<EnvioTexto> envio_{this};

    Ref<rt::TextField> campoCaja_;
};

} // namespace launcher
