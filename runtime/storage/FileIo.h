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
/// A reader finds the old content or the new, never a part: it is written as a draft, which then takes the
/// file's place. The draft lies beside the file, unless another folder of the same volume is named.
void replaceFile(const QString& path, QByteArrayView content, const QString& draftFolder = {});
/// Deletes the drafts that killed processes have left in that folder.
void removeDrafts(const QString& folder);
void appendToFile(const QString& path, QByteArrayView content);

} // namespace rt
