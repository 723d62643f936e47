#pragma once

#include "runtime/net/HttpLoader.h"

namespace gameloader {

inline constexpr const char* SELECTLIST_LOAD_ERROR = "SELECTLIST_LOAD_ERROR";

/// Ends the start with an uncaught error event. The launcher tells the causes apart by words of the text.
[[noreturn]] void throwStartFailure(const rt::Object& thrower, const QString& text);

/// Listens to both ways in which a request can fail.
void onRequestFailure(rt::HttpLoader& request, const rt::Listener& listener);

} // namespace gameloader
