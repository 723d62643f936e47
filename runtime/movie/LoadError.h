#pragma once

#include "runtime/core/Error.h"

namespace rt {

namespace errors {
inline constexpr int unloadableContent = 501;
inline constexpr int codeNotAllowed = 502;
} // namespace errors

/// Throws the Error that makes a load end in "ioError", unless the condition holds.
inline void requireLoadable(bool condition, const char* otherwise) {
    if (!condition)
        throw Error("IOError", errors::unloadableContent, otherwise);
}

} // namespace rt
