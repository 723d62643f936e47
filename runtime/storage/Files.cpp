/*
 * Opens the app's two directories where the platform puts them, and picks the storage's writer
 * mode.
 */
#include "runtime/storage/Files.h"

#include "runtime/core/Runtime.h"

namespace rt {

Files::Files()
    : package_(runtime().platform().packageDirectory),
      storage_(runtime().platform().dataDirectory,
               runtime().platform().writesInline ? DiskWriter::Mode::Inline : DiskWriter::Mode::Background) {}

} // namespace rt
