#include "runtime/storage/Folder.h"

#include "runtime/core/Error.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace rt {

namespace {

bool staysInside(const QString& name) {
    return !name.isEmpty() && !name.startsWith('/') && !name.contains(u'\0') && !name.contains('\\') &&
           !name.split('/').contains(u"..");
}

Error failure(const char* message) {
    return {"IOError", errors::fileFailure, message};
}

/// A failure shows when the file is written.
void makeOwnerOnly(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists() || info.path() == folder)
        return;
    makeOwnerOnly(info.path());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString Folder::pathOf(const QString& name) const {
    if (!staysInside(name))
        throw Error("ArgumentError", errors::badFileName, "The file name leads out of its folder.");
    return directory_ + '/' + name;
}

bool Folder::exists(const QString& name) const {
    return staysInside(name) && QFileInfo::exists(pathOf(name));
}

qint64 Folder::size(const QString& name) const {
    return staysInside(name) ? QFileInfo(pathOf(name)).size() : 0;
}

std::optional<QByteArray> Folder::read(const QString& name) const {
    return staysInside(name) ? readFile(pathOf(name)) : std::nullopt;
}

PrivateFolder::PrivateFolder(QString directory) : Folder(std::move(directory)) {
    removeDrafts(this->directory());
}

void PrivateFolder::replace(const QString& name, QByteArrayView content) {
    // With all drafts at the top, a start finds them without listing thousands of cached files.
    replaceFile(prepareWrite(name), content, directory());
}

void PrivateFolder::append(const QString& name, QByteArrayView content) {
    appendToFile(prepareWrite(name), content);
}

void PrivateFolder::remove(const QString& name) {
    const QString path = pathOf(name);
    if (QFileInfo::exists(path) && (condition_ == Condition::Unwritable || isCut() || !QFile::remove(path)))
        throw failure("The file cannot be deleted.");
}

qint64 PrivateFolder::freeSpace() const {
    if (simulatedFreeSpace_ || condition_ == Condition::Full)
        return simulatedFreeSpace_.value_or(1);
    makeOwnerOnly(directory());
    std::error_code error;
    const auto space = std::filesystem::space(QFile::encodeName(directory()).constData(), error);
    // A full volume must not look like one that cannot be measured.
    return error ? 0 : std::max<qint64>(1, static_cast<qint64>(space.available));
}

QString PrivateFolder::prepareWrite(const QString& name) {
    const QString path = pathOf(name);
    if (condition_ != Condition::Working || isCut())
        throw failure(condition_ == Condition::Full ? "The storage is full." : "The storage is read-only.");
    makeOwnerOnly(QFileInfo(path).path());
    ++writeCount_;
    return path;
}

bool PrivateFolder::isCut() {
    if (!writesLeft_)
        return false;
    if (*writesLeft_ == 0)
        return true;
    --*writesLeft_;
    return false;
}

} // namespace rt
