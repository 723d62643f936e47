#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace rt {

namespace errors {
inline constexpr int damagedData = 201;
inline constexpr int oversizedData = 202;
} // namespace errors

/// The most that compressed input may grow to, unless the caller knows better.
inline constexpr qsizetype MAX_INFLATED_SIZE = 128 * 1024 * 1024;

/// The decoders throw an Error for a damaged or truncated stream, and for one that would grow beyond `limit`.
/// They ignore whatever follows the end of the stream.
QByteArray zlibInflate(QByteArrayView stream, qsizetype limit = MAX_INFLATED_SIZE);
QByteArray zlibDeflate(QByteArrayView bytes);
/// The same, handing the output on in pieces of a few kilobytes as it comes, so that a reader that keeps only
/// part of it needs no room for the rest. An exception from `take` ends the decoding and goes to the caller.
void zlibInflateInPieces(QByteArrayView stream, qsizetype limit,
                         const std::function<void(QByteArrayView)>& take);

/// LZMA in the xz container, whose checksum catches damage.
QByteArray lzmaDecompress(QByteArrayView stream, qsizetype limit = MAX_INFLATED_SIZE);
QByteArray lzmaCompress(QByteArrayView bytes);

} // namespace rt
