/*
 * Ties the steps of packing together: parse the source, build the library, reject attributes that
 * nothing has read, validate and write. The remaining functions render a single drawing, or put
 * finished bytes into the containers that their readers expect. They share no state and can be
 * called in any order.
 */
#include "tools/packer/Packer.h"

#include "BuildSettings.h"
#include "runtime/codec/Zip.h"
#include "runtime/movie/MovieFile.h"
#include "runtime/movie/Validation.h"
#include "tools/packer/Drawings.h"
#include "tools/packer/Files.h"
#include "tools/packer/LibraryBuilder.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <algorithm>
#include <random>

namespace packer {

namespace {

constexpr char wrapperMark[] = "QFMD5";
constexpr char zlibSignature[] = "CWS";

/// Bytes that compression cannot shrink, the same on every run.
QByteArray noise(qsizetype count) {
    // A default-constructed mt19937 has a fixed seed and sequence, so packing the same source
    // twice gives equal padding.
    std::mt19937 generator;
    QByteArray bytes(count, Qt::Uninitialized);
    std::ranges::generate(bytes, [&] { return static_cast<char>(generator()); });
    return bytes;
}

rt::movie::Manifest manifestOf(const Element& root) {
    const QStringList units = splitList(root.own("units").value_or(""));
    return {root.whole("width", 0),
            root.whole("height", 0),
            root.number("frameRate", 0),
            root.own("root").value_or(""),
            {units.begin(), units.end()}};
}

} // namespace

QByteArray packMovie(const QByteArray& source, const QString& folder) {
    Source parsed(source, folder);
    const Element& root = parsed.root();
    rt::movie::Movie movie{manifestOf(root), buildLibrary(parsed)};
    const auto compression = root.wordIn(root.own("compression"), rt::movie::Compression::Zlib);
    // Has to follow everything that reads elements, or attributes still to be read would be
    // refused. "minSize" can wait, since the root is exempt.
    parsed.rejectUnreadAttributes();
    rt::movie::validate(movie);

    const QByteArray file = rt::movie::writeMovie(movie, compression);
    const int minSize = root.whole("minSize", 0);
    if (file.size() >= minSize)
        return file;
    // The filler alone has minSize bytes that do not compress, so the second file reaches the
    // minimum whatever else it holds; it ends up somewhat above it.
    movie.filler = noise(minSize);
    return rt::movie::writeMovie(movie, compression);
}

QImage renderDrawing(const QByteArray& source, const QString& name, double scale, const QString& folder) {
    Source parsed(source, folder);
    const QImage image = rasterise(parsed, parsed.find(parsed.root(), name), scale);
    // Only elements that were read are checked, so this covers the drawing and what it uses.
    parsed.rejectUnreadAttributes();
    return image;
}

QByteArray scramble(const QByteArray& movie) {
    const QByteArray rest = movie.mid(qstrlen(zlibSignature));
    if (!movie.startsWith(zlibSignature) || rest.size() < build::SCRAMBLE_BLOCK)
        throw rt::Error("only a zlib-compressed movie longer than the scrambler's block can be scrambled");
    // The signature is dropped. With a block of 4, "abcdefgh" after it would become "efghabcd"
    // behind the noise.
    return noise(build::SCRAMBLE_OFFSET) + rest.mid(build::SCRAMBLE_BLOCK) + rest.left(build::SCRAMBLE_BLOCK);
}

QByteArray wrap(const QByteArray& payload) {
    // The header takes 37 bytes: the mark's 5 and 32 hex digits.
    return wrapperMark + QCryptographicHash::hash(payload, QCryptographicHash::Md5).toHex() + payload;
}

QByteArray zipXmlFiles(const QString& folder) {
    std::vector<rt::ZipEntry> entries;
    for (QDirIterator walk(folder, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
        const QString path = walk.nextFileInfo().absoluteFilePath();
        entries.push_back({QDir(folder).relativeFilePath(path), readFile(path)});
    }
    if (entries.empty())
        throw rt::Error("the folder holds no XML file");
    // Directories are walked in no fixed order, so sorting is what makes the archive repeatable.
    std::ranges::sort(entries, {}, &rt::ZipEntry::name);
    return rt::writeZip(entries);
}

} // namespace packer
