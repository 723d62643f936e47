#pragma once

#include "launcher/companion/pruebas/Guion.h"

namespace launcher {

class Acceso;
class PantallaInicio;

/// The two ways in which a test bench signs in. No password reaches the journal.
class PruebaLogin final : public Guion {
public:
    struct Cuenta {
        QString usuario;
        QString clave;
    };

    /// Soon fills in the form and sends it, unless somebody is signed in already.
    void entrarSolo(const Cuenta& cuenta);
    /// "tactillogin": through the text bar, after a real tap on the user field.
    void pruebaLogin(const Cuenta& cuenta);

private:
    void conLaBarraAbierta(const Cuenta& cuenta);

    Usa<Acceso> acceso_{this};
    Usa<PantallaInicio> pantallaInicio_{this};
};

} // namespace launcher
