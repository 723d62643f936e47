#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class Class;
} // namespace rt

namespace launcher {

/// Follows the loader movie through its configuration: lets it run the code that it downloads, and journals
/// the addresses that it has read.
class ConfigJuego final : public Funcion {
public:
    /// Offered every frame.
    void vigilarContexto();
    /// With `forzar` it does not wait for the game to have read its configuration.
    void revisarConfigJuego(bool forzar);
    /// The base address of the game server's requests; empty while it is unknown.
    QString requestPathJuego() const;

    /// A movie is about to start.
    void empezarDeNuevo();

private:
    void permitirCodigo();
    void apuntarConfig(rt::Class& ajustes);

    bool contextoListo_ = false;
    bool configVista_ = false;
    int cuadros_ = 0;
    Tope contextoArreglado_{1};
};

} // namespace launcher
