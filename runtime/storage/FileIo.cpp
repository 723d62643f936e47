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

void require(bool worked) {
    if (!worked)
        throw Error("IOError", errors::fileFailure,
                    format("The file cannot be written: {}.", qt_error_string(errno)));
}

/// Closes the descriptor, whatever happens.
void writeAndClose(int descriptor, QByteArrayView content) {
    auto closer = qScopeGuard([&] { ::close(descriptor); });
    while (!content.isEmpty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        require(written >= 0 || errno == EINTR);
        content = content.sliced(std::max<ssize_t>(written, 0));
    }
    closer.dismiss();
    require(::close(descriptor) == 0);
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
    const QString folder = draftFolder.isEmpty() ? QFileInfo(path).path() : draftFolder;
    QByteArray draft = QFile::encodeName(folder + '/' + DRAFT_PREFIX + "XXXXXX");
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    require(descriptor >= 0);
    auto remover = qScopeGuard([&] { ::unlink(draft.constData()); });
    writeAndClose(descriptor, content);
    require(std::rename(draft.constData(), QFile::encodeName(path).constData()) == 0);
    remover.dismiss();
}

void removeDrafts(const QString& folder) {
    QDir directory(folder);
    for (const QString& name : directory.entryList({QString(DRAFT_PREFIX) + '*'}, QDir::Files | QDir::Hidden))
        directory.remove(name);
}

void appendToFile(const QString& path, QByteArrayView content) {
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    require(descriptor >= 0);
    writeAndClose(descriptor, content);
}

} // namespace rt
