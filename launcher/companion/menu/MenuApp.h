#pragma once

#include "launcher/base/Controles.h"
#include "launcher/base/Funcion.h"

namespace launcher {

class Acceso;
class PanelDiag;
class PanelOpciones;
class Zoom;

/// The app menu: a short exit dialog until a game has been started, and the whole menu from then on. Its
/// layer is `menu`.
class MenuApp final : public Funcion {
public:
    /// Builds it anew when it is open.
    void abrirMenu();
    /// Does nothing while it is closed.
    void cerrarMenu();

private:
    struct Entrada {
        QString rotulo;
        Controles::Accion accion;
        Controles::Aspecto aspecto = Controles::Aspecto::Secundario;
    };
    /// Entries that stand side by side.
    using Fila = std::vector<Entrada>;

    std::vector<Fila> filas();
    std::vector<Fila> filasDePartida();
    Ref<rt::Sprite> dibujar(const QString& titulo, const std::vector<Fila>& filas) const;
    void ponerFila(rt::Sprite& capa, const Fila& fila, const QRectF& zona) const;

    void cambiarGestos();
    void cambiarAsistido();
    void cambiarModoCaja();

    Usa<Acceso> acceso_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<PanelOpciones> panelOpciones_{this};
    Usa<Zoom> zoom_{this};
};

} // namespace launcher
