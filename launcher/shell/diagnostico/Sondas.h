#pragma once

#include "launcher/base/Funcion.h"
#include "runtime/net/FormFields.h"

#include <set>

namespace launcher {

class ConfigJuego;
class Sonda3D;
class SondaSocket;

/// Requests that are made only to tell the journal why a game does not start. Each runs once per run.
class Sondas final : public Funcion {
public:
    enum class Peticion { Config, LoginSelectList };

    /// Repeats a request that the game's loader has failed on.
    void sondaArranque(Peticion peticion);
    /// Tries the web service, the game socket, the policy port and the 3D layers.
    void sondasRed();

private:
    void sondaSelectList(const QJsonObject& ticket);
    void sondaPeticion(const QString& nombre, const QString& url, const rt::FormFields& datos);
    void probarHttps();
    void probarSockets();

    Usa<ConfigJuego> configJuego_{this};
    Usa<Sonda3D> sonda3D_{this};
    Usa<SondaSocket> sondaSocket_{this};

    std::set<Peticion> sondasArranque_;
    bool sondasHechas_ = false;
};

} // namespace launcher
