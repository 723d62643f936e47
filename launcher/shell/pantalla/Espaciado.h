#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Event;
} // namespace rt

namespace launcher {

/// Takes the letter spacing out of every text field with device fonts that reaches the stage.
class Espaciado final : public Funcion {
public:
    /// The stage's capture listener for added objects.
    void quitarEspaciado(rt::Event& evento);
    /// What it has done so far, and at what cost.
    QString resumen() const;

private:
    int textosVistos_ = 0;
    int espaciadosCorregidos_ = 0;
    Millis msTextos_ = 0;
};

} // namespace launcher
