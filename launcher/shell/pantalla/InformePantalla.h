#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class FormFields;
} // namespace rt

namespace launcher {

class Dispositivo;
class MonitorCuadros;
class RedSeguridad;
class ResumenOpciones;
class Tactil;
class TamanoJuego;
class Ventana;

/// Sends the web service a picture, in figures, of the device and of how the game fits on it. Requests are
/// merged, spaced out, limited per run and held while the app is in the background.
class InformePantalla final : public Funcion {
public:
    void pedirPantalla(const QString& motivo);
    void enviarPantalla();
    /// Whether a report came due in the background. Asking clears it.
    bool tomarAplazada() { return std::exchange(pantallaAplazada_, false); }
    Millis ultimaPantalla() const { return ultimaPantalla_; }

private:
    rt::FormFields campos(const QString& motivo) const;

    Usa<Dispositivo> dispositivo_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<RedSeguridad> redSeguridad_{this};
    Usa<ResumenOpciones> resumenOpciones_{this};
    Usa<Tactil> tactil_{this};
    Usa<TamanoJuego> tamanoJuego_{this};
    Usa<Ventana> ventana_{this};

    Millis ultimaPantalla_ = -100'000;
    QString pantallaPendiente_;
    Tope pantallasEnviadas_{40};
    bool pantallaAplazada_ = false;
};

} // namespace launcher
