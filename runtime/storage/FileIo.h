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

/// The steps of a replace, for a writer that puts the draft in place later or waits for the disk between
/// them. A draft's name is in the file system's encoding.
QByteArray writeDraft(const QString& folder, QByteArrayView content, bool synced);
/// Deletes the draft when it cannot take the file's place.
void putInPlace(const QByteArray& draft, const QString& path);
void removeDraft(const QByteArray& draft);
/// Waits until the file's bytes, or a folder's list of names, are on the disk. A file that is gone by now
/// needs nothing.
void syncFile(const QByteArray& path);
void syncFolder(const QString& folder);

} // namespace rt
