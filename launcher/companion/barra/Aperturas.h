#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Event;
class TextField;
} // namespace rt

namespace launcher {

class BarraTexto;
class CajaPropia;
class Tactil;

/// Opens the text bar for a field that the player has touched but that no click reaches.
class Aperturas final : public Funcion {
public:
    /// The stage's capture listeners: the runtime is about to raise its own keyboard; the focus has moved.
    void tecladoInterno(rt::Event& evento);
    void focoJuego(rt::Event& evento);

    int abiertasPorFoco() const { return abiertasPorFoco_.cuenta(); }

private:
    /// The event's target, when it is an input field other than the bar's own.
    Ref<rt::TextField> campoDe(const rt::Event& evento) const;
    bool dedoCerca(const rt::TextField& campo) const;
    /// It still holds the focus, and nothing has opened the bar.
    bool sigueEsperando(const Ref<rt::TextField>& campo) const;

    Usa<BarraTexto> barra_{this};
    Usa<CajaPropia> cajaPropia_{this};
    Usa<Tactil> tactil_{this};

    Tope tecladoInternoCancelado_{3};
    Tope abiertasPorFoco_{5};
};

} // namespace launcher
