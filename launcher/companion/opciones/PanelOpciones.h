#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>
#include <QSizeF>

namespace launcher {

class BarraTexto;
class Chat;
class FilasOpciones;
class Hud;
class MenuApp;

/// The settings sheet beside the in-game bar. Its layer is `capaOpc`. It is never updated, only built again
/// from the options as they stand.
class PanelOpciones final : public Funcion {
public:
    /// Builds it anew when it is open. Does nothing until a game has been started.
    void abrirOpciones();
    /// Does nothing while it is closed.
    void cerrarOpciones();

private:
    Ref<rt::Sprite> crearVelo();
    Ref<rt::Sprite> crearHoja();
    QSizeF tamanoFila() const;
    QPointF sitioJuntoALaBarra(QSizeF hoja) const;

    void escribirEnElChat();
    void pasarAlMenu();

    Usa<BarraTexto> barraTexto_{this};
    Usa<Chat> chat_{this};
    Usa<FilasOpciones> filas_{this};
    Usa<Hud> hud_{this};
    Usa<MenuApp> menuApp_{this};
};

} // namespace launcher
