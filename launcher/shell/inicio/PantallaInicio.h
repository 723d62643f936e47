#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Shape;
class TextField;
} // namespace rt

namespace launcher {

class Acceso;
class Actualizacion;
class BarraTexto;
class FondoInicio;
class Maqueta;
class PanelDiag;
class Ticket;
class VezAnterior;
class PanelInicio;

/// The start screen: a greeting with "Jugar" for whoever is signed in, and the sign-in form for anyone else.
class PantallaInicio final : public Funcion {
public:
    static constexpr const char* VOLVIENDO = "Volviendo a entrar…";

    /// Builds it afresh, with that message in the status line.
    void pantallaInicio(const QString& mensaje = {}, bool error = false);
    void limpiarUi();
    void aviso(const QString& mensaje, bool error = false);
    bool enPantalla() const { return static_cast<bool>(panel_); }
    /// A locked panel takes no taps.
    void bloquear(bool bloqueado);

    /// The fields of the last sign-in form; null when there never was one.
    rt::TextField* campoUsuario() const { return campoUsuario_.get(); }
    rt::TextField* campoClave() const { return campoClave_.get(); }

    bool recordar() const { return recordar_; }
    void setRecordar(bool recordar);

private:
    void nuevoPanel(double alto);
    void saludo();
    void formulario();
    void alPulsarIntro(rt::TextField& campo, std::function<void()> accion);
    void pasarAClave();
    void franjaVezAnterior();

    Usa<Acceso> acceso_{this};
    Usa<Actualizacion> actualizacion_{this};
    Usa<BarraTexto> barraTexto_{this};
    Usa<FondoInicio> fondoInicio_{this};
    Usa<Maqueta> maqueta_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<Ticket> ticket_{this};
    Usa<VezAnterior> vezAnterior_{this};

    Ref<PanelInicio> panel_;
    Ref<rt::TextField> campoUsuario_;
    Ref<rt::TextField> campoClave_;
    Ref<rt::TextField> estado_;
    Ref<rt::Shape> marcaRecordar_;
    bool recordar_ = true;
};

} // namespace launcher
