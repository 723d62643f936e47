#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Efectos;
class Hud;

/// Switches the game's music off, once per account, on a phone whose quality the app had to lower.
class MusicaAuto final : public Funcion {
public:
    /// True when the game holds no music choice for the account.
    bool musicaSinTocar(int cuenta);
    /// Stores that answer, at the account's first sight: before anything makes the game save its settings.
    void apuntarSiSinTocar(int cuenta);
    /// Takes the decision when it is due. `ajustesJuego` is the game's account settings object.
    void musicaAuto(const Value& ajustesJuego, int cuenta);

    /// "-" while nothing is known.
    const QString& musicaTxt() const { return musicaTxt_; }

private:
    void respetar(const Value& ajustesJuego, int cuenta);
    void apagar(const Value& ajustesJuego, int cuenta);

    Usa<Efectos> efectos_{this};
    Usa<Hud> hud_{this};

    QString musicaTxt_ = "-";
};

} // namespace launcher
