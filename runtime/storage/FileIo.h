#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Whole files by their full path, for paths that the user or the system chose. Everything else goes through
/// the Files service. What is written can be read by its owner only, and a failed write throws an Error.
namespace rt {

namespace errors {
inline constexpr int fileFailure = 401;
inline constexpr int badFileName = 402;
} // namespace errors

/// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> readFile(const QString& path);
/// A reader finds the old content or the new, never a part.
void replaceFile(const QString& path, QByteArrayView content);
void appendToFile(const QString& path, QByteArrayView content);

} // namespace rt
