#pragma once

namespace framework {

/// The code unit of every framework class. A movie that lists it defines them all in its domain.
inline constexpr const char* codeUnit = "framework";

} // namespace framework
