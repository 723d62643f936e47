/*
 * Packs and unpacks zlib and xz data in memory, turning the result codes of both libraries into
 * the same few errors. The two whole-buffer decoders only set up their stream and pass a small
 * decode step to drain, which feeds the input, grows the output and enforces the limit. The
 * decoder in pieces has its own loop with one fixed buffer. The compressors work in a single call
 * on a buffer sized for the worst case.
 */
#include "runtime/codec/Compression.h"

#include "runtime/core/Error.h"

#include <QScopeGuard>

#include <lzma.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace rt {

namespace {

/// A stream's header names the size of its dictionary, so that has to be bounded as well.
constexpr quint64 LZMA_MEMORY_LIMIT = 96 * 1024 * 1024;
// Both the first output buffer of drain and the fixed piece of zlibInflateInPieces.
constexpr qsizetype FIRST_ROOM = 16 * 1024;

enum class Step { More, End, Damaged };

const uchar* bytesOf(QByteArrayView view) {
    return reinterpret_cast<const uchar*>(view.data());
}

uchar* roomOf(QByteArray& bytes) {
    return reinterpret_cast<uchar*>(bytes.data());
}

// For failed setup and failed compression; bad input to a decoder gets its own error codes
// instead.
void require(bool worked) {
    if (!worked)
        throw Error("The compression library failed.");
}

/// Runs a decoder of either library to its end; their streams name their members alike.
template <class Stream, class Decode>
QByteArray drain(Stream& stream, QByteArrayView input, qsizetype limit, const Decode& decode) {
    stream.next_in = bytesOf(input);
    stream.avail_in = static_cast<decltype(stream.avail_in)>(input.size());
    QByteArray output;
    qsizetype produced = 0;
    for (Step step = Step::More; step != Step::End;) {
        // One byte beyond the limit tells a stream that just fits from one that does not.
        if (produced == output.size())
            output.resize(std::min(std::max(produced * 2, FIRST_ROOM), limit + 1));
        stream.next_out = roomOf(output) + produced;
        stream.avail_out = static_cast<decltype(stream.avail_out)>(output.size() - produced);
        step = decode();
        // The library's running total, which stays right when the buffer is moved by a resize.
        // With a limit of 20000 the buffer is 16384 bytes, then 20001; a stream that fills the
        // last byte is refused.
        produced = static_cast<qsizetype>(stream.total_out);
        if (step == Step::Damaged)
            throw Error("IOError", errors::damagedData, "The compressed data is damaged.");
        if (produced > limit)
            throw Error("IOError", errors::oversizedData, "The compressed data is too large.");
    }
    output.truncate(produced);
    return output;
}

} // namespace

QByteArray zlibInflate(QByteArrayView input, qsizetype limit) {
    z_stream stream{};
    require(inflateInit(&stream) == Z_OK);
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    return drain(stream, input, limit, [&] {
        const int result = inflate(&stream, Z_NO_FLUSH);
        // A truncated stream ends up as damaged too: with no input left, inflate makes no progress
        // and returns Z_BUF_ERROR.
        return result == Z_OK ? Step::More : result == Z_STREAM_END ? Step::End : Step::Damaged;
    });
}

void zlibInflateInPieces(QByteArrayView input, qsizetype limit,
                         const std::function<void(QByteArrayView)>& take) {
    z_stream stream{};
    require(inflateInit(&stream) == Z_OK);
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = bytesOf(input);
    stream.avail_in = static_cast<uInt>(input.size());
    QByteArray piece(FIRST_ROOM, Qt::Uninitialized);
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = roomOf(piece);
        stream.avail_out = static_cast<uInt>(piece.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            throw Error("IOError", errors::damagedData, "The compressed data is damaged.");
        // Checked before the piece is handed on, so `take` never sees bytes beyond the limit,
        // though it has had the earlier pieces by then.
        if (static_cast<qsizetype>(stream.total_out) > limit)
            throw Error("IOError", errors::oversizedData, "The compressed data is too large.");
        // The view points into the reused buffer and holds only during the call. It is empty for a
        // stream that inflates to nothing.
        take(QByteArrayView(piece).first(piece.size() - stream.avail_out));
    }
}

QByteArray zlibDeflate(QByteArrayView bytes) {
    uLongf size = compressBound(bytes.size());
    QByteArray output(static_cast<qsizetype>(size), Qt::Uninitialized);
    // Goes in as the room available and comes back as the length written.
    require(compress(roomOf(output), &size, bytesOf(bytes), bytes.size()) == Z_OK);
    return output.first(static_cast<qsizetype>(size));
}

QByteArray lzmaDecompress(QByteArrayView input, qsizetype limit) {
    lzma_stream stream{};
    require(lzma_stream_decoder(&stream, LZMA_MEMORY_LIMIT, 0) == LZMA_OK);
    const auto end = qScopeGuard([&] { lzma_end(&stream); });
    return drain(stream, input, limit, [&] {
        // LZMA_FINISH says that no more input will follow, so a truncated stream fails instead of
        // waiting. Exceeding the memory limit also counts as damaged.
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        return result == LZMA_OK ? Step::More : result == LZMA_STREAM_END ? Step::End : Step::Damaged;
    });
}

QByteArray lzmaCompress(QByteArrayView bytes) {
    QByteArray output(static_cast<qsizetype>(lzma_stream_buffer_bound(bytes.size())), Qt::Uninitialized);
    // The encoder writes from this position on and advances it, so it has to start at 0.
    size_t size = 0;
    require(lzma_easy_buffer_encode(LZMA_PRESET_DEFAULT, LZMA_CHECK_CRC32, nullptr, bytesOf(bytes),
                                    bytes.size(), roomOf(output), &size, output.size()) == LZMA_OK);
    return output.first(static_cast<qsizetype>(size));
}

} // namespace rt
