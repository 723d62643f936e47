#pragma once

#include "runtime/movie/Loader.h"
#include "tests/support/Rig.h"

namespace test {

/// A movie from a source in the format of tools/README.md: `packMovie(R"(<movie units="client"/>)")`.
QByteArray packMovie(const QString& source);

/// Loads a movie as a module of the rig's domain, where its classes can then be found. A load error fails the
/// test.
rt::Ref<rt::Loader> loadMovie(Rig& rig, const QByteArray& movie);

} // namespace test
