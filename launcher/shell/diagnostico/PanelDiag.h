#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace launcher {

class EntregaDiag;
class EnvioDiag;
class InformeDiag;
class MenuApp;
class Sondas;

/// Shows the diagnostic report, to be sent, copied, saved or mailed. Its layer is `capaDiag`.
class PanelDiag final : public Funcion {
public:
    /// Builds it anew when it is open.
    void abrirDiag();

    /// These do nothing while it is closed. The journal refreshes it after every line.
    void refrescarDiag(bool alFinal);
    void avisoDiag(const QString& mensaje, bool mal = false);
    void cerrarDiag();

private:
    Ref<rt::Sprite> dibujar();
    Ref<rt::TextField> nuevaCaja() const;
    void ponerBotones(rt::Sprite& capa);
    void desplazar(int lineas);

    Usa<EntregaDiag> entregaDiag_{this};
    Usa<EnvioDiag> envioDiag_{this};
    Usa<InformeDiag> informeDiag_{this};
    Usa<MenuApp> menuApp_{this};
    Usa<Sondas> sondas_{this};

    Ref<rt::TextField> textoDiag_;
    Ref<rt::TextField> estadoDiag_;
};

} // namespace launcher
