/*
 * Reads, replaces, appends to and syncs whole files through POSIX calls, and turns a failed write
 * into an Error with errno's text. A replace takes two steps, a draft under a unique hidden name
 * and a rename over the target, each with a guard that deletes the draft on failure. DiskWriter
 * calls these steps itself, to sync or queue between them.
 */
#include "runtime/storage/FileIo.h"

#include "runtime/core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {

constexpr const char* DRAFT_PREFIX = ".draft-";

// Must directly follow the call it checks, as another could change errno. The text is made before
// the throw unwinds, so a guard's `unlink` or `close` cannot spoil it.
void require(bool worked) {
    if (!worked)
        throw Error("IOError", errors::fileFailure,
                    format("The file cannot be written: {}.", qt_error_string(errno)));
}

/// Closes the descriptor, whatever happens.
void writeAndClose(int descriptor, QByteArrayView content, bool synced = false) {
    auto closer = qScopeGuard([&] { ::close(descriptor); });
    while (!content.isEmpty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        require(written >= 0 || errno == EINTR);
        // A write may take only a part: of 10 bytes, 4 written leave 6 for the next round. After
        // EINTR `written` is -1, which counts as 0, so the same bytes are tried again.
        content = content.sliced(std::max<ssize_t>(written, 0));
    }
    require(!synced || ::fsync(descriptor) == 0);
    // Dismissed first, or a failing `close` would be followed by a second one on a descriptor
    // already given up.
    closer.dismiss();
    require(::close(descriptor) == 0);
}

void syncDescriptorOf(const QByteArray& path, int flags) {
    const int descriptor = ::open(path.constData(), flags | O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT)
        return;
    require(descriptor >= 0);
    auto closer = qScopeGuard([&] { ::close(descriptor); });
    require(::fsync(descriptor) == 0);
}

} // namespace

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

// Unlike QSaveFile this does not wait for the disk, which would stall a frame for every cached file.
void replaceFile(const QString& path, QByteArrayView content, const QString& draftFolder) {
    putInPlace(writeDraft(draftFolder.isEmpty() ? QFileInfo(path).path() : draftFolder, content, false),
               path);
}

QByteArray writeDraft(const QString& folder, QByteArrayView content, bool synced) {
    QByteArray draft = QFile::encodeName(folder + '/' + DRAFT_PREFIX + "XXXXXX");
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    require(descriptor >= 0);
    auto remover = qScopeGuard([&] { removeDraft(draft); });
    writeAndClose(descriptor, content, synced);
    remover.dismiss();
    return draft;
}

void putInPlace(const QByteArray& draft, const QString& path) {
    auto remover = qScopeGuard([&] { removeDraft(draft); });
    require(std::rename(draft.constData(), QFile::encodeName(path).constData()) == 0);
    remover.dismiss();
}

void removeDraft(const QByteArray& draft) {
    ::unlink(draft.constData());
}

void syncFile(const QByteArray& path) {
    syncDescriptorOf(path, 0);
}

void syncFolder(const QString& folder) {
    syncDescriptorOf(QFile::encodeName(folder), O_DIRECTORY);
}

void removeDrafts(const QString& folder) {
    QDir directory(folder);
    // The prefix begins with a dot, so without `QDir::Hidden` the drafts would not be listed.
    for (const QString& name : directory.entryList({QString(DRAFT_PREFIX) + '*'}, QDir::Files | QDir::Hidden))
        directory.remove(name);
}

void appendToFile(const QString& path, QByteArrayView content) {
    // There is no draft here: the bytes go to the end of the file itself, so a failure midway can
    // leave a part.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    require(descriptor >= 0);
    writeAndClose(descriptor, content);
}

} // namespace rt
