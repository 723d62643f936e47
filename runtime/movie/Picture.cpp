/*
 * Recognises, decodes and encodes PNG and JPEG pictures. decodePicture learns the dimensions from
 * the reader and holds them against the limits before it asks for any pixels. What it answers is
 * in one of two pixel formats, depending on whether the picture has an alpha channel.
 */
#include "runtime/movie/Picture.h"

#include "runtime/movie/LoadError.h"

#include <QBuffer>
#include <QImageReader>

namespace rt::movie {

namespace {

constexpr char pngStart[] = "\x89PNG";
constexpr char jpegStart[] = "\xFF\xD8\xFF";
constexpr char jpegScan[] = "\xFF\xDA";
constexpr char jpegEnd[] = "\xFF\xD9";
constexpr int jpegQuality = 90;
constexpr int maxSide = 8192;
constexpr int maxPixels = 4096 * 4096;

} // namespace

bool isPicture(const QByteArray& bytes) {
    return bytes.startsWith(pngStart) || bytes.startsWith(jpegStart);
}

QImage decodePicture(const QByteArray& bytes) {
    // A whole JPEG has its end marker after its last scan marker. With neither marker present both
    // searches give -1, and the test fails as well.
    const bool isJpeg = bytes.startsWith(jpegStart);
    // The JPEG decoder would fill the missing part with grey and report success.
    requireLoadable(!isJpeg || bytes.lastIndexOf(jpegEnd) > bytes.lastIndexOf(jpegScan),
                    "The picture is cut short.");

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, isJpeg ? "jpeg" : "png");
    // Only the format that the first bytes promise is tried.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    requireLoadable(!size.isEmpty(), "The picture is damaged.");
    // 8192 by 2048 just passes, while 8192 by 2049 has too many pixels. The sides are tested
    // first, which keeps the product within an int.
    requireLoadable(size.width() <= maxSide && size.height() <= maxSide &&
                        size.width() * size.height() <= maxPixels,
                    "The picture is too large.");

    const QImage image = reader.read();
    requireLoadable(!image.isNull(), "The picture is damaged.");
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QByteArray encodePicture(const QImage& image, const char* format) {
    QBuffer buffer;
    // A quality of -1 leaves the choice to Qt.
    if (!image.save(&buffer, format, qstrcmp(format, "jpeg") == 0 ? jpegQuality : -1))
        throw Error(rt::format("The picture cannot be written as {}.", format));
    return buffer.data();
}

} // namespace rt::movie
