#pragma once

namespace gameloader {

/// The code unit of every class of the game loader. The loader movie lists it after the framework's.
inline constexpr const char* codeUnit = "gameloader";

} // namespace gameloader
