#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/base/Opciones.h"

namespace launcher {

class Hud;
class InformePantalla;
class MusicaAuto;
class PanelOpciones;

/// Keeps the game's combat effects and the launcher's option in step. The option is written into an account
/// when the phone first sees it, and from the panel; at any other time the game's own settings lead.
class Efectos final : public Funcion {
public:
    void aplicarEfectos();
    void cambiarEfectos(NivelEfectos nivel);
    /// Withdraws the game's request for the 3D layer, once per game load.
    void sin3DModoGpu();
    /// The effect and music flags of the game's account settings.
    QString textoEfectosJuego(const Value& ajustesJuego) const;

    void olvidarPartida() override;

private:
    void primeraVezEfectos(const Value& ajustesJuego, int cuenta);
    void adoptarCambios(const Value& ajustesJuego);
    void quitarSombra(const Value& ajustesJuego);
    void ponerEfectos(const Value& ajustesJuego, int cuenta, const QString& motivo);
    void avisarEscena();

    Usa<Hud> hud_{this};
    Usa<InformePantalla> informePantalla_{this};
    Usa<MusicaAuto> musicaAuto_{this};
    Usa<PanelOpciones> panelOpciones_{this};

    /// The account last handled in this game load.
    int efUid_ = 0;
    /// The level that the game's flags spelled when they were last written or seen.
    std::optional<NivelEfectos> efVisto_;
    bool efSombraSesion_ = false;
    bool apagado3D_ = false;
};

} // namespace launcher
