#pragma once

#include <QImage>

/// Makes the files that the game loads, from sources in the format of tools/README.md. Every failure is
/// thrown as an rt::Error. Lettering needs a QGuiApplication.
namespace packer {

/// Included files are looked for in `folder`.
QByteArray packMovie(const QByteArray& source, const QString& folder = {});

/// The source's drawing or bitmap of that "id" or "class", at its "width" and "height" times `scale`.
QImage renderDrawing(const QByteArray& source, const QString& name, double scale = 1,
                     const QString& folder = {});

/// A zlib-compressed movie as the server's scrambler leaves it, by the build's settings.
QByteArray scramble(const QByteArray& movie);

/// The payload behind a header that holds its MD5 digest.
QByteArray wrap(const QByteArray& payload);

/// A zip archive of the XML files in and below the folder. The same files always give the same bytes.
QByteArray zipXmlFiles(const QString& folder);

} // namespace packer
