/*
 * Holds what one beat must remember for the next: the running task, the frame and time marks
 * behind the frame rate, and the last touch summary. The other features are reached through `Usa`
 * members, so forward declarations are enough here.
 */
#pragma once

#include "launcher/base/Funcion.h"
#include "launcher/shell/carga/Pulso.h"

namespace launcher {

class AvanceCarga;
class CacheRecursos;
class CargaCombate;
class FranjaCarga;
class Iconos;
class InformePantalla;
class MonitorCuadros;
class Ocultos;
class Ping;
class RedSeguridad;
class Resolucion;
class ResumenOpciones;
class Tactil;
class VigiaMemoria;
class Vigilante;
class Vistazo;

/// The heartbeat of a game. It finds out when the game has come up, and from then on drives the slow watches.
class Latido final : public Funcion {
public:
    // Calling it again replaces the running task and returns to the 5 s pace.
    void empezar();
    void parar();

private:
    void ponerPeriodo(Millis periodo);
    void latido();
    double medirFps();
    void mantenerDespierta();
    void darTurnos();
    Pulso tomarPulso(int segundos, double fps);
    void darPorArrancado(const Pulso& pulso);
    void resumirTactil();

    Usa<AvanceCarga> avanceCarga_{this};
    Usa<CacheRecursos> cacheRecursos_{this};
    Usa<CargaCombate> cargaCombate_{this};
    Usa<FranjaCarga> franjaCarga_{this};
    Usa<Iconos> iconos_{this};
    Usa<InformePantalla> informePantalla_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<Ocultos> ocultos_{this};
    Usa<Ping> ping_{this};
    Usa<RedSeguridad> redSeguridad_{this};
    Usa<Resolucion> resolucion_{this};
    Usa<ResumenOpciones> resumenOpciones_{this};
    Usa<Tactil> tactil_{this};
    Usa<VigiaMemoria> vigiaMemoria_{this};
    Usa<Vigilante> vigilante_{this};
    Usa<Vistazo> vistazo_{this};

    rt::Task vigia_;
    // Frame total at the last measurement; it moves together with `tiempoAntes_`, or the rate
    // would mix two intervals.
    int cuadrosAntes_ = 0;
    Millis tiempoAntes_ = 0;
    Tope despiertoPuesto_{3};
    // Text of the last summary asked for, kept to avoid repeating an unchanged one.
    QString tactilEnviado_;
};

} // namespace launcher
