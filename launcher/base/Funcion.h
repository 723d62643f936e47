#pragma once

#include "launcher/base/Guardas.h"
#include "launcher/base/Marcha.h"
#include "launcher/base/Pieza.h"

namespace launcher {

class Ajustes;
class Capas;
class ClienteWeb;
class Configuracion;
class Controles;
class Geometria;
class Juego;
class Opciones;
class Registro;
class Sesion;

/// A feature of the launcher. It has the base services at hand, and names the other features that it calls
/// with `Usa` members.
class Funcion : public Pieza {
protected:
    Ajustes& ajustes() const;
    Capas& capas() const;
    const Configuracion& configuracion() const;
    Controles& controles() const;
    const Geometria& geometria() const;
    Juego& juego() const;
    Marcha& marcha() const { return *marcha_; }
    Opciones& opciones() const;
    Registro& registro() const;
    Sesion& sesion() const;
    ClienteWeb& web() const;

    /// A journal line, and an error line.
    void paso(const QString& texto, bool esError = false) const;
    void pasoError(const QString& texto) const { paso(texto, true); }
    /// Counts an event, and journals it while the count is within the limit.
    void paso(Tope& tope, const QString& texto, bool esError = false) const;

    /// Runs a step whose failure must not spread: `protegido({"música: "}, [&] { ... })`. False when it
    /// failed.
    template <class Accion>
    bool protegido(const AlFallar& alFallar, const Accion& accion) const {
        try {
            accion();
            return true;
        } catch (...) {
            apuntarFallo(alFallar, rt::Error::current());
            return false;
        }
    }

    /// The memory summary that many journal lines carry.
    QString memoria() const;
    /// Whole seconds since a time of the app's clock.
    int segundosDesde(Millis momento) const { return static_cast<int>((now() - momento) / 1000); }

private:
    void apuntarFallo(const AlFallar& alFallar, const rt::Error& error) const;

    Usa<Ajustes> ajustes_{this};
    Usa<Capas> capas_{this};
    Usa<Configuracion> configuracion_{this};
    Usa<Controles> controles_{this};
    Usa<Geometria> geometria_{this};
    Usa<Juego> juego_{this};
    Usa<Marcha> marcha_{this};
    Usa<Opciones> opciones_{this};
    Usa<Registro> registro_{this};
    Usa<Sesion> sesion_{this};
    Usa<ClienteWeb> web_{this};
};

} // namespace launcher
