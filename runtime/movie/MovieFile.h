#pragma once

#include "runtime/movie/Movie.h"

/// The container: a signature of three letters, a version byte, the length of the rest before compression (32
/// bits, little-endian), and that rest, which is the SHA-256 digest of the body and the body (Body.h).
namespace rt::movie {

inline constexpr int formatVersion = 1;

/// Their signatures are "FWS", "CWS" and "ZWS".
enum class Compression { None, Zlib, Lzma };

QByteArray writeMovie(const Movie& movie, Compression compression = Compression::Zlib);

/// Throws an Error for a foreign, damaged or unreasonable file. What it answers has been validated.
Movie readMovie(const QByteArray& file);

} // namespace rt::movie

template <>
struct rt::EnumNames<rt::movie::Compression> {
    static constexpr std::array names{"none", "zlib", "lzma"};
};
