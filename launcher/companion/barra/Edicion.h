#pragma once

#include "runtime/text/TextField.h"

namespace launcher {

/// One opening of the text bar: the field that it edits, and what sort of field that is.
struct Edicion {
    enum class Tipo { Chat, ChatVentana, Usuario, Clave, Otro };

    Edicion(rt::TextField& destino, Tipo tipoDeCampo);

    /// The text is a message, which the main button sends.
    bool esMensaje() const { return tipo == Tipo::Chat || tipo == Tipo::ChatVentana; }
    bool esDeInicio() const { return tipo == Tipo::Usuario || tipo == Tipo::Clave; }

    QString titulo(const QString& canal, bool cerrarAlEnviar) const;
    /// For the journal. It never holds the field's text.
    QString descripcion() const;

    rt::Ref<rt::TextField> campo;
    Tipo tipo;
    bool multilinea;
    bool numerico;
};

} // namespace launcher
