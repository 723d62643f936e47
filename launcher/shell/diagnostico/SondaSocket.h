#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// Tries a TCP port, and journals what came of it.
class SondaSocket final : public Funcion {
public:
    /// With something to send it waits for an answer; without, the connection is enough.
    void probarSocket(const QString& host, int puerto, const QByteArray& enviar, const QString& nombre);
};

} // namespace launcher
