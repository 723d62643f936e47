#pragma once

#include "launcher/companion/barra/Caja.h"

namespace rt {
class Event;
class NativeTextField;
} // namespace rt

namespace launcher {

class BarraTexto;
class EnvioTexto;
class VigiaTeclado;

/// The box as one of the system's text fields. There are two, for one line and for several; each is made at
/// its first use and kept for the run.
class CajaNativa final : public Caja {
public:
    /// Takes the field's text and limits. False when the system refuses to make a native field.
    bool preparar(const Edicion& edicion);
    void mostrar() override;
    void soltar() override;

    QString texto() const override;
    void poner(const QString& texto) override;
    void enfocar() override;
    void colocar(const QRectF& marco) override;

    /// The one in use, if any.
    rt::NativeTextField* editor() const { return editor_.get(); }
    int camposCreados() const { return (stUna_ ? 1 : 0) + (stVarias_ ? 1 : 0); }

private:
    Ref<rt::NativeTextField> crear(bool multilinea);
    void escuchar(rt::NativeTextField& campo);
    void ajustar(const Edicion& edicion);
    /// A step whose failures are all journalled, and count among the bar's errors.
    void intentar(const QString& prefijo, const std::function<void()>& accion) const;

    Usa<BarraTexto> barra_{this};
    Usa<EnvioTexto> envio_{this};
    Usa<VigiaTeclado> vigia_{this};

    Ref<rt::NativeTextField> stUna_;
    Ref<rt::NativeTextField> stVarias_;
    Ref<rt::NativeTextField> editor_;
};

} // namespace launcher
