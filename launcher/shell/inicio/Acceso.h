#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class PantallaInicio;
class Ticket;
struct Respuesta;

/// What the player is told of a refusal: the service's own words, or that it cannot be reached, or else
/// `intento` and the status.
QString mensajeDeFallo(const Respuesta& respuesta, const QString& intento);
/// The service's `error`, or `siFalta`.
QString errorDelServicio(const Respuesta& respuesta, const QString& siFalta);

/// Signing in and out, and leaving the app.
class Acceso final : public Funcion {
public:
    /// With what the start screen's form holds.
    void entrar();
    void salirDeCuenta(bool cerrarApp);
    /// The player leaves: the next start has nothing to report.
    void salirDeLaApp();

private:
    void alResponder(const Respuesta& respuesta);

    Usa<PantallaInicio> pantallaInicio_{this};
    Usa<Ticket> ticket_{this};
};

} // namespace launcher
