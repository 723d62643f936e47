#pragma once

#include <QJsonObject>

namespace launcher {

/// One attempt to get a game running. It is void once the run's generation has moved on.
struct Carga {
    QJsonObject ticket;
    int generacion = 0;
};

} // namespace launcher
