/*
 * Declares the object that runs the start-up once and then stays as the owner of the keyboard
 * callbacks. Its one public method calls the private steps in an order they depend on, and most of
 * the real work lies in the members it uses, which are only forward declared here.
 */
#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Actualizacion;
class Aperturas;
class Archivos;
class Autopruebas;
class Dispositivo;
class EnvioDiag;
class Errores;
class FranjaCarga;
class Minijuegos;
class MonitorCuadros;
class PanelDiag;
class PantallaInicio;
class ReinicioApp;
class SegundoPlano;
class Tactil;
class Teclas;
class Ticket;
class Ventana;
class VezAnterior;

/// The app's start-up, and the listeners that last for the whole run.
class Arranque final : public Funcion {
public:
    // To be called once: nothing in this class takes back the listeners and timers it sets.
    void arrancarApp();

private:
    void prepararDiario();
    void prepararStage();
    void presentarse();
    void mostrarInicio();
    void escucharApp();
    void leerOpciones();
    // Called between two readings in leerOpciones(), since it may override the text box mode.
    void probarCampoNativo();
    void escucharToques();
    void programarInformes();
    void leerAutoprueba();

    void alAbrirTeclado();
    void alCerrarTeclado();

    Usa<Actualizacion> actualizacion_{this};
    Usa<Aperturas> aperturas_{this};
    Usa<Archivos> archivos_{this};
    Usa<Autopruebas> autopruebas_{this};
    Usa<Dispositivo> dispositivo_{this};
    Usa<EnvioDiag> envioDiag_{this};
    Usa<Errores> errores_{this};
    Usa<FranjaCarga> franjaCarga_{this};
    Usa<Minijuegos> minijuegos_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<PanelDiag> panelDiag_{this};
    Usa<PantallaInicio> pantallaInicio_{this};
    Usa<ReinicioApp> reinicioApp_{this};
    Usa<SegundoPlano> segundoPlano_{this};
    Usa<Tactil> tactil_{this};
    Usa<Teclas> teclas_{this};
    Usa<Ticket> ticket_{this};
    Usa<Ventana> ventana_{this};
    Usa<VezAnterior> vezAnterior_{this};
};

} // namespace launcher
