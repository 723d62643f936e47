#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Event;
class NativeTextField;
class TextField;
} // namespace rt

namespace launcher {

/// The bar through which every input field is edited. Its layer is `capaTeclado`.
class BarraTexto final : public Funcion {
public:
    void abrirEditor(rt::TextField& campo);
    /// With `guardar` the box's text is copied into the field first. Does nothing while the bar is closed.
    void cerrarEditor(bool guardar);
    /// Does nothing while the bar is closed.
    void colocarEditor(bool forzar);

    /// The stage's capture listeners.
    void tecladoInterno(rt::Event& evento);
    void focoJuego(rt::Event& evento);

    void enterEditor(bool delTeclado);
    void edPoner(const QString& texto);
    /// Copies the box's text into the field.
    void editorCambio();

    /// The field that is being edited, the native field in use, and "Enviar" or "Aceptar"; each may be null.
    rt::TextField* editTf() const;
    rt::NativeTextField* editor() const;
    rt::Sprite* botonPrincipal() const;
    /// How many of the two native fields have been made.
    int camposNativos() const;

    void olvidarPartida() override;
};

} // namespace launcher
