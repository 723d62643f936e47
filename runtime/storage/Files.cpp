#include "runtime/storage/Files.h"

#include "runtime/core/Runtime.h"

namespace rt {

Files::Files()
    : package_(runtime().platform().packageDirectory), storage_(runtime().platform().dataDirectory) {}

} // namespace rt
