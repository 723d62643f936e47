#pragma once

#include "launcher/companion/pruebas/Guion.h"

namespace launcher {

class Efectos;
class MusicaAuto;
class PanelOpciones;
class ResumenOpciones;

/// "app1015": changes the combat effects in the app and in the game by turns, to show that each side follows.
class PruebaEfectos final : public Guion {
public:
    void esperarPrueba1015();

private:
    void pruebaApp1015();
    /// A guarded step, which is handed the game's account settings.
    void conAjustes(Millis retraso, std::function<void(const Value&)> accion);

    Usa<Efectos> efectos_{this};
    Usa<MusicaAuto> musicaAuto_{this};
    Usa<PanelOpciones> panel_{this};
    Usa<ResumenOpciones> resumen_{this};
};

} // namespace launcher
