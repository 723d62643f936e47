#pragma once

#include <QString>

namespace rt {
class Runtime;
}

namespace launcher {

inline constexpr double MEGA = 1024 * 1024;

/// A byte count as "1.5 MB".
QString mb(double bytes);
/// "total … · privada … · libre …".
QString resumenMemoria(const rt::Runtime& runtime);

} // namespace launcher
