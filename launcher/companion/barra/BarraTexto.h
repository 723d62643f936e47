#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/barra/Edicion.h"

#include <optional>

namespace rt {
class NativeTextField;
} // namespace rt

namespace launcher {

class Aperturas;
class Caja;
class CajaNativa;
class CajaPropia;
class EnvioTexto;
class MenuApp;
class Ocultos;
class PantallaInicio;
class Ventana;
class VigiaTeclado;
class VistaBarra;

/// The bar through which every input field is edited. It opens and closes, and keeps the field in step with
/// its box; the rest of it is in `barra/`. Its layer is `capaTeclado`.
class BarraTexto final : public Funcion {
public:
    /// For the field that is already being edited, only gives the box the focus again.
    void abrirEditor(rt::TextField& campo);

    // These do nothing while the bar is closed.
    /// With `guardar` the box's text is copied into the field first.
    void cerrarEditor(bool guardar);
    void colocarEditor(bool forzar);
    void enterEditor(bool delTeclado);
    void edPoner(const QString& texto);
    void edFoco();
    /// Copies the box's text into the field.
    void editorCambio();

    /// Nothing while the bar is closed.
    const std::optional<Edicion>& edicion() const { return edicion_; }
    /// The field that is being edited, the native field in use, and "Enviar" or "Aceptar"; each may be null.
    rt::TextField* editTf() const { return edicion_ ? edicion_->campo.get() : nullptr; }
    rt::NativeTextField* editor() const;
    rt::Sprite* botonPrincipal() const;
    /// False once the game has hidden or removed the field that is being edited.
    bool campoEnPantalla() const;

    /// How many of the two native fields have been made.
    int camposNativos() const;
    /// Counts the openings, and so tells one from the next.
    int editAbiertos() const { return editAbiertos_.cuenta(); }
    /// The bar's share of the touch summary.
    QString resumen() const;

    void olvidarPartida() override { cerrarEditor(false); }

private:
    Edicion::Tipo tipoDe(const rt::TextField& campo) const;
    Caja& prepararCaja(const Edicion& edicion);
    void ticEditor();

    Usa<Aperturas> aperturas_{this};
    Usa<CajaNativa> cajaNativa_{this};
    Usa<CajaPropia> cajaPropia_{this};
    Usa<EnvioTexto> envio_{this};
    Usa<MenuApp> menuApp_{this};
    Usa<Ocultos> ocultos_{this};
    Usa<PantallaInicio> pantallaInicio_{this};
    Usa<Ventana> ventana_{this};
    Usa<VigiaTeclado> vigia_{this};
    Usa<VistaBarra> vista_{this};

    /// Both are set exactly while the bar is open.
    std::optional<Edicion> edicion_;
    Caja* caja_ = nullptr;
    rt::Task relojEditor_;
    /// The last opening with a native field.
    std::optional<Millis> editAbiertoEn_;
    Tope editAbiertos_{15};
};

} // namespace launcher
