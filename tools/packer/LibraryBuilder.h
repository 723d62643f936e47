#pragma once

#include "runtime/movie/Movie.h"
#include "tools/packer/Source.h"

namespace packer {

/// The symbols of the source that have a class, each after the ones that it uses.
std::vector<rt::movie::Symbol> buildLibrary(const Source& source);

} // namespace packer
