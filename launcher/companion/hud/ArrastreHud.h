#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

namespace rt {
class MouseEvent;
} // namespace rt

namespace launcher {

class Hud;
class PanelOpciones;
class Tactil;

/// Follows a press on the in-game bar: a tap opens or closes the options panel, and a drag moves the bar.
/// Nobody else hears of the moves, the release or the click.
class ArrastreHud final : public Funcion {
public:
    void hudDown(rt::MouseEvent& evento);
    bool arrastrando() const { return pulsacion_ && pulsacion_->movida; }

private:
    struct Pulsacion {
        QPointF dedo;
        /// Where the bar's corner was.
        QPointF esquina;
        bool movida = false;
    };

    void hudMove(rt::MouseEvent& evento);
    void hudUp(rt::MouseEvent& evento);
    void guardarSitio();

    Usa<Hud> hud_{this};
    Usa<PanelOpciones> panelOpciones_{this};
    Usa<Tactil> tactil_{this};

    std::optional<Pulsacion> pulsacion_;
};

} // namespace launcher
