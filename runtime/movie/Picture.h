#pragma once

#include <QImage>

namespace rt::movie {

/// True for bytes that begin as a PNG or a JPEG file does.
bool isPicture(const QByteArray& bytes);

/// Throws an Error for a picture that is damaged, cut short or too large to be worth decoding.
QImage decodePicture(const QByteArray& bytes);

/// As a "png" or "jpeg" file.
QByteArray encodePicture(const QImage& image, const char* format);

} // namespace rt::movie
