#pragma once

#include "launcher/companion/pruebas/Guion.h"

#include <optional>

namespace launcher {

class Conexion;
class PruebaChat;
class Recarga;
class SegundoPlano;

/// "perdida=", "perdidabg=" and "chatprisa=": cuts the game's connection, in front or in the background, and
/// starts the chat test. Only the first game of a run is tried.
class PruebaConexion final : public Guion {
public:
    /// When each thing happens, counted from the game's coming up; `pulsar` counts from `perdida`.
    struct Plan {
        std::optional<Millis> perdida;
        std::optional<Millis> bg;
        std::optional<Millis> pulsar;
        std::optional<Millis> chat;
    };

    void pruebaConexion(const Plan& plan);

private:
    /// Runs the step if it was asked for, and if no reload has happened by then.
    void programar(std::optional<Millis> retraso, Accion accion);
    void cortar();
    void pulsarRecargar();
    void cortarEnElFondo();

    Usa<Conexion> conexion_{this};
    Usa<PruebaChat> pruebaChat_{this};
    Usa<Recarga> recarga_{this};
    Usa<SegundoPlano> segundoPlano_{this};
};

} // namespace launcher
