/*
 * Packs a movie into its container and unpacks it again. writeMovie puts a digest before the body,
 * compresses the two together and sets a plain header in front. readMovie goes the opposite way,
 * checks each layer before it uses the next, and validates the decoded movie at the end.
 */
#include "runtime/movie/MovieFile.h"

#include "runtime/codec/Compression.h"
#include "runtime/movie/Body.h"
#include "runtime/movie/LoadError.h"
#include "runtime/movie/Validation.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>

namespace rt::movie {

namespace {

/// In the order of Compression.
constexpr std::array<QByteArrayView, 3> signatures{"FWS", "CWS", "ZWS"};
constexpr int versionAt = 3;
constexpr int lengthAt = 4;
// Three letters, one version byte and four bytes of length.
constexpr int headerSize = 8;
constexpr int digestSize = 32;
constexpr qsizetype maxLength = 64 * 1024 * 1024;

QByteArray digestOf(const QByteArray& body) {
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256);
}

QByteArray compress(const QByteArray& bytes, Compression compression) {
    if (compression == Compression::None)
        return bytes;
    return compression == Compression::Zlib ? zlibDeflate(bytes) : lzmaCompress(bytes);
}

QByteArray expand(const QByteArray& bytes, Compression compression, qsizetype limit) {
    if (compression == Compression::None)
        return bytes;
    return compression == Compression::Zlib ? zlibInflate(bytes, limit) : lzmaDecompress(bytes, limit);
}

} // namespace

QByteArray writeMovie(const Movie& movie, Compression compression) {
    const QByteArray body = writeBody(movie);
    const QByteArray rest = digestOf(body) + body;
    // Padded to the full header size, so that the version and the length can be written in place.
    QByteArray header =
        signatures.at(static_cast<std::size_t>(compression)).toByteArray().leftJustified(headerSize);
    header[versionAt] = formatVersion;
    qToLittleEndian(static_cast<quint32>(rest.size()), header.data() + lengthAt);
    return header + compress(rest, compression);
}

Movie readMovie(const QByteArray& file) {
    // The position of the signature found is also the value of Compression. A file of fewer than
    // three bytes matches none.
    const auto signature = std::ranges::find(signatures, QByteArrayView(file.left(versionAt)));
    // The size is checked before the version and the length are read from their fixed places.
    requireLoadable(signature != signatures.end() && file.size() >= headerSize,
                    "The file is no movie or picture.");
    requireLoadable(file[versionAt] == formatVersion, "The movie is in an unknown version of the format.");
    const qsizetype length = qFromLittleEndian<quint32>(file.data() + lengthAt);
    // Checked before expanding, because the declared length is the limit given to the
    // decompressor.
    requireLoadable(length <= maxLength, "The movie is too large.");

    const auto compression = static_cast<Compression>(signature - signatures.begin());
    const QByteArray rest = expand(file.mid(headerSize), compression, length);
    const QByteArray body = rest.mid(digestSize);
    // The length also has to fit when nothing was compressed. A rest shorter than a digest fails
    // too, as it cannot start with all 32 bytes.
    requireLoadable(rest.size() == length && rest.startsWith(digestOf(body)), "The movie is damaged.");

    Movie movie = readBody(body);
    validate(movie);
    return movie;
}

} // namespace rt::movie
