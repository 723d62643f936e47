#pragma once

#include "runtime/movie/Movie.h"

namespace rt::movie {

/// Throws an Error unless every symbol can be made, at a reasonable cost and without further checks.
void validate(const Movie& movie);

} // namespace rt::movie
