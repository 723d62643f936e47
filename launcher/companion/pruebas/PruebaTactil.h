#pragma once

#include "launcher/companion/pruebas/Guion.h"

namespace launcher {

class Tactil;
class VentanasJuego;

/// "tactil": with the bench's real touches, writes in the chat, drags its history, opens a window and closes
/// it with a near miss.
class PruebaTactil final : public Guion {
public:
    void esperarParaPrueba();

private:
    void pruebaTactil();
    void esperarBarra(int pasada);
    void conLaBarraAbierta();

    void cerrarEntrada();
    void rellenarChat();
    void pedirToqueEnElChat();
    void quitarVelo();
    void escribirSaludo();
    void agrandarChat();
    void pedirArrastre();
    void pedirVentana();
    void pedirToqueJuntoAlAspa();
    void cerrarVentanaQueQuede();

    Value historial() const;
    QString posicionHistorial() const;
    /// The class of the game's topmost window, or "ninguna".
    QString nombreVentana() const;

    Usa<Tactil> tactil_{this};
    Usa<VentanasJuego> ventanasJuego_{this};
};

} // namespace launcher
