#pragma once

namespace standin::client {

/// The code unit of every class of the client. The module "2.png" lists it.
inline constexpr const char* codeUnit = "client";

} // namespace standin::client
