/*
 * Clears letter spacing from a text field as it is added, and keeps count of the fields and the
 * time spent.
 */
#include "launcher/shell/pantalla/Espaciado.h"

#include "runtime/text/TextField.h"

namespace launcher {

void Espaciado::quitarEspaciado(rt::Event& evento) {
    const auto campo = evento.targetAs<rt::TextField>();
    if (!campo || campo->embedFonts())
        return;
    ++textosVistos_;
    const Millis inicio = now();

    // A spacing that varies over the text reads as unset.
    const bool enFormato = campo->defaultTextFormat().letterSpacing.value_or(0) != 0;
    // Mixed spacing comes back unset, and unset differs from 0, so such text is cleared too.
    const bool enTexto = campo->length() > 0 && campo->getTextFormat().letterSpacing != 0;
    const rt::TextStyle sinEspaciado{.letterSpacing = 0};
    if (enFormato)
        campo->setDefaultTextFormat(sinEspaciado);
    if (enTexto)
        campo->setTextFormat(sinEspaciado);

    // Adds one per field, even when both formats needed clearing.
    espaciadosCorregidos_ += enFormato || enTexto;
    msTextos_ += now() - inicio;
}

QString Espaciado::resumen() const {
    return format("textos {} (espaciado quitado en {}, {} ms)", textosVistos_, espaciadosCorregidos_,
                  msTextos_);
}

} // namespace launcher
