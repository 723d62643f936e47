#pragma once

#include "launcher/base/Funcion.h"

#include <QStringList>

#include <optional>

namespace launcher {

class CalidadGrafica;
class MenuApp;
class PanelDiag;
class PruebaApp108;
class PruebaCombate;
class PruebaConexion;
class PruebaEfectos;
class PruebaLogin;
class PruebaRecarga;
class PruebasBreves;
class PruebaTactil;
class VigiaMemoria;

/// Turns the option words of a test bench's package into settings, and into the scripts of `pruebas/`.
class Autopruebas final : public Funcion {
public:
    /// Takes the lines of the package's self-test file, once the option words are known.
    void empezar(const QStringList& lineas);

private:
    void aplicarAjustes();
    void programarAcciones();
    void programarGuiones(const QStringList& lineas);
    void programarConexion();

    /// Runs the action after that delay if the word is there.
    void conPalabra(const QString& palabra, Millis retraso, std::function<void()> accion);
    /// The digits after "palabra=", as they stand and as a time.
    std::optional<int> numero(const QString& palabra) const;
    std::optional<Millis> segundos(const QString& palabra) const;

    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<MenuApp> menuApp_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<PruebaApp108> app108_{this};
    Usa<PruebaCombate> combate_{this};
    Usa<PruebaConexion> conexion_{this};
    Usa<PruebaEfectos> efectos_{this};
    Usa<PruebaLogin> login_{this};
    Usa<PruebaRecarga> recarga_{this};
    Usa<PruebasBreves> breves_{this};
    Usa<PruebaTactil> tactil_{this};
    Usa<VigiaMemoria> vigiaMemoria_{this};
};

} // namespace launcher
