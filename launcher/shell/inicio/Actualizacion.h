#pragma once

#include "launcher/base/Funcion.h"

#include <QJsonObject>

namespace launcher {

class VigiaMemoria;
struct Respuesta;

/// Above 0 when version `a` is the later one. Only the first three numbers count.
qint64 comparar(const QString& a, const QString& b);

/// Looks for a newer release of the app, and tells the player of it.
class Actualizacion final : public Funcion {
public:
    void comprobarActualizacion();
    /// Draws the notice over the start screen, when a newer release is known.
    void avisoActualizacion();
    /// This version no longer works.
    bool obligatoria() const { return obligatoria_; }

private:
    void alResponder(const Respuesta& respuesta);
    void leerManifiesto(const QJsonObject& manifiesto);
    void alFallar(const rt::Error& error);

    /// The manifest's member for this device's package: "apk" or "apk32", "mb" or "mb32".
    QString delPaquete(const QString& miembro) const;
    QString textoAviso() const;
    void descargar();

    Usa<VigiaMemoria> vigiaMemoria_{this};

    std::optional<QJsonObject> actualizacion_;
    bool obligatoria_ = false;
    int actualizacionFallos_ = 0;
    rt::Weak<rt::Sprite> aviso_;
};

} // namespace launcher
