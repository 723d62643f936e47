#pragma once

#include "launcher/base/Funcion.h"

#include <QJsonValue>

namespace launcher {

class Avisos;
class Combate;
class Hud;
class ReinicioApp;

/// Offers a restart, or makes one, before the system kills the app for its memory.
class VigiaMemoria final : public Funcion {
public:
    /// Takes the `memoria` member of a ticket or of the release manifest.
    void umbralesMemoria(const QJsonValue& umbrales, const QString& deDonde);
    void vigilarMemoria();

    /// A threshold of 0 or less is switched off.
    void setMemAvisoMb(double megas) { memAvisoMb_ = megas; }
    void setMemReinicioMb(double megas) { memReinicioMb_ = megas; }

    /// The private memory now, and the most that a heartbeat has seen.
    double privadaMb() const;
    double memMaxMb() const { return memMaxMb_; }

    void olvidarPartida() override;

private:
    enum class Nivel { Alto, MuyAlto };

    void atenderMuyAlta(double mbP);
    void programarReinicio();
    void avisoMemoria(double mbP, Nivel nivel);
    void alAceptarAviso(const QString& boton);

    Usa<Avisos> avisos_{this};
    Usa<Combate> combate_{this};
    Usa<Hud> hud_{this};
    Usa<ReinicioApp> reinicioApp_{this};

    double memAvisoMb_ = 900;
    double memReinicioMb_ = 1200;
    double memMaxMb_ = 0;
    /// No further notice before this time.
    Millis memAvisoHasta_ = 0;
    int memAvisos_ = 0;
    /// The reason, for as long as the memory is at the restart threshold.
    QString reinicioPorMemoria_;
    /// When the pending restart was decided.
    std::optional<Millis> reinicioAuto_;
};

} // namespace launcher
