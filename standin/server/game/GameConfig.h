#pragma once

#include "standin/server/core/Addresses.h"
#include "standin/server/game/LoginCipher.h"

#include <QString>

#include <array>

namespace standin {

/// The site ids that the server knows. Tickets name the first; the loader treats the others as portals.
inline constexpr std::array SITES{"quenfield", "tolvex_1", "lurden_7"};

/// The text of config.xml.
QString gameConfig(const Addresses& addresses, const LoginCipher& cipher);

} // namespace standin
