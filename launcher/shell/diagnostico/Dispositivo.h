#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class Geometria;

/// Tells the journal what kind of device this is.
class Dispositivo final : public Funcion {
public:
    void infoDispositivo();

    const QString& modeloTxt() const { return modeloTxt_; }
    const QString& androidTxt() const { return androidTxt_; }

private:
    QString leerModelo() const;
    void apuntarSistema();
    void apuntarPantalla();
    QString textoRed() const;

    Usa<Geometria> recorte_{this};
    QString modeloTxt_;
    QString androidTxt_;
};

} // namespace launcher
