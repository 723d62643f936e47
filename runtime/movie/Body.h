#pragma once

#include "runtime/movie/Movie.h"

/// A movie's records as bytes, before compression. Whole numbers, flags, enumerators and counts take 32 bits
/// and real numbers 64, all little-endian; texts are UTF-8 and pictures PNG, each after its byte count.
namespace rt::movie {

QByteArray writeBody(const Movie& movie);

/// Throws an Error for bytes that are not exactly one movie, or that would take unreasonable memory.
Movie readBody(const QByteArray& bytes);

} // namespace rt::movie
