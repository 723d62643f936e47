#pragma once

#include "launcher/base/Funcion.h"

#include <QMap>
#include <QStringList>

#include <vector>

namespace rt {
class DisplayObject;
} // namespace rt

namespace launcher {

class InformePantalla;
class TamanoJuego;
class Ventana;

/// Checks that the game's bars sit where the logical size puts them, and lays it out again when they don't.
class RedSeguridad final : public Funcion {
public:
    /// By short name.
    using Barras = QMap<QString, Ref<rt::DisplayObject>>;

    /// Without `corregir` it only tells the journal.
    void revisarDesborde(bool corregir = true);
    /// The game's visible main bars.
    Barras buscarBarras() const;
    /// Corrections, and refusals to correct yet again.
    int desbordes() const { return desbordes_.cuenta(); }

private:
    void buscarBarras(const rt::DisplayObject& objeto, int nivel, Barras& vistos) const;
    /// Nothing when there is no game to look at, or it cannot be read.
    std::optional<QStringList> buscarProblemas() const;
    QStringList malColocadas(const Barras& barras) const;
    void alDesbordar(const QString& problemas);

    Usa<InformePantalla> informePantalla_{this};
    Usa<TamanoJuego> tamanoJuego_{this};
    Usa<Ventana> ventana_{this};

    Tope desbordes_{6};
    int desbordeSeguido_ = 0;
    std::vector<Millis> correccionesRed_;
};

} // namespace launcher
