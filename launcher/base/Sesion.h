#pragma once

#include "launcher/base/Pieza.h"

namespace launcher {

class Ajustes;

/// Who is signed in at the web service.
class Sesion final : public Pieza {
public:
    /// As much of a user name as the sign-in form takes, and so as the launcher keeps of one.
    static constexpr qsizetype MAX_USUARIO = 64;

    struct Cuenta {
        QString token;
        QString usuario;
        QString nombre;
    };

    /// A token that every later request can carry in its session header: no control character or line
    /// break, which would make every request fail to be built or split its head, no blank at either end,
    /// which the header would drop, and short enough for the header lines that servers take.
    static bool tokenUsable(const QString& token);

    /// A stored token that is not usable reads as absent, and is forgotten with its display name.
    void leerSesion();
    /// Without `recordar` only the user name outlasts the run. The token must be usable.
    void abrirSesion(Cuenta cuenta, bool recordar);
    /// The user name stays, to fill in the sign-in form.
    void olvidarSesion();

    bool abierta() const { return !cuenta_.token.isEmpty(); }
    const QString& token() const { return cuenta_.token; }
    const QString& usuarioGuardado() const { return cuenta_.usuario; }
    const QString& nombreGuardado() const { return cuenta_.nombre; }

private:
    Usa<Ajustes> ajustes_{this};
    Cuenta cuenta_;
};

} // namespace launcher
