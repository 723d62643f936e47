#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/companion/ocultos/PanelesJuego.h"
#include "runtime/core/WeakMap.h"

namespace launcher {

class Hud;

/// Hides the game's panels that the player does not want to see. The game is not told, so whatever it shows
/// again is hidden again on the next frame.
class Ocultos final : public Funcion {
public:
    void aplicarOcultos();
    void cambiarOculto(Grupo grupo, bool ocultarlo);
    /// The next pass looks for the panels afresh.
    void buscarDeNuevo() { ocBuscado_.reset(); }
    std::vector<Ref<rt::DisplayObject>> objetivosOcultar(Grupo grupo);
    /// On screen, leaving aside what is hidden here.
    bool visibleSalvoOcultos(rt::DisplayObject& objeto);

    void olvidarPartida() override;

private:
    /// What undoes the hiding of one object.
    struct Guardado {
        Ocultable::Modo modo;
        double alpha;
        bool mouseEnabled;
        bool mouseChildren;
    };

    bool hayTrabajo() const;
    std::vector<Ocultable> objetivos(Grupo grupo);
    void ponerOculto(const Ocultable& objetivo, bool si);
    void ocultar(const Ref<rt::DisplayObject>& objeto, Ocultable::Modo modo);
    void restaurar(const Ref<rt::DisplayObject>& objeto);
    bool ocultoAqui(rt::DisplayObject& objeto, Ocultable::Modo modo);

    Usa<Hud> hud_{this};

    Ocultables ocRefs_;
    std::optional<Millis> ocBuscado_;
    rt::WeakMap<rt::DisplayObject, Guardado> ocultosVivos_;
};

} // namespace launcher
