/*
 * Maps names to paths below one directory and refuses those that lead out of it. Reads ask the
 * DiskWriter first, if there is one, so that a queued write or removal shows before it reaches the
 * disk. Each write passes `prepareWrite`, which makes the folders it needs, and then goes to the
 * writer, or for an append straight to the file. Folders made by unsynced writes are remembered in
 * `unsyncedFolders_` until a synced write below them hands them to the writer.
 */
#include "runtime/storage/Folder.h"

#include "runtime/core/Error.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace rt {

namespace {

// Only a whole part of `..` is refused: `a..b` passes, while `a/../b` does not, although it would
// end up inside.
bool staysInside(const QString& name) {
    return !name.isEmpty() && !name.startsWith('/') && !name.contains(u'\0') && !name.contains('\\') &&
           !name.split('/').contains(u"..");
}

Error failure(const char* message) {
    return {"IOError", errors::fileFailure, message};
}

/// A failure shows when the file is written. `made` gets the folders that were made, outermost first.
void makeOwnerOnly(const QString& folder, QStringList* made = nullptr) {
    const QFileInfo info(folder);
    if (info.exists() || info.path() == folder)
        return;
    // Parents come first: for `/d/a/b` with only `/d` there, `made` gets `/d/a` and then `/d/a/b`.
    makeOwnerOnly(info.path(), made);
    if (QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && made)
        *made << folder;
}

} // namespace

QString Folder::pathOf(const QString& name) const {
    if (!staysInside(name))
        throw Error("ArgumentError", errors::badFileName, "The file name leads out of its folder.");
    return directory_ + '/' + name;
}

std::optional<DiskWriter::Pending> Folder::pending(const QString& name) const {
    return writer_ ? writer_->pending(pathOf(name)) : std::nullopt;
}

bool Folder::exists(const QString& name) const {
    if (!staysInside(name))
        return false;
    // The condition asks whether anything is queued, not what: a queued removal holds true and
    // gives false, a queued write holds false and gives true. Only with neither does the disk
    // decide.
    if (const auto removed = writer_ ? writer_->queuedRemoval(pathOf(name)) : std::nullopt)
        return !*removed;
    return QFileInfo::exists(pathOf(name));
}

qint64 Folder::size(const QString& name) const {
    if (!staysInside(name))
        return 0;
    // A queued removal has empty content and so gives 0. For content that is still to be made,
    // this makes all of it just to measure it.
    if (const auto queued = pending(name))
        return queued->content.size();
    return QFileInfo(pathOf(name)).size();
}

std::optional<QByteArray> Folder::read(const QString& name) const {
    if (!staysInside(name))
        return std::nullopt;
    if (auto queued = pending(name))
        return queued->removed ? std::nullopt : std::optional(std::move(queued->content));
    return readFile(pathOf(name));
}

PrivateFolder::PrivateFolder(QString directory, DiskWriter::Mode mode)
    // With all drafts at the top, a start finds them without listing thousands of cached files.
    : Folder(std::move(directory)), ownWriter_(std::make_unique<DiskWriter>(this->directory(), mode)) {
    writer_ = ownWriter_.get();
    // Must come before the first write, as it would also delete a draft that waits in the queue
    // for its rename.
    removeDrafts(this->directory());
}

// A file that must outlast a power cut needs the names of its folders on the disk too, even when a journal
// or a cached file made them.
void PrivateFolder::replace(const QString& name, QByteArrayView content, Durability durability) {
    auto [path, made] = prepareWrite(name);
    const bool synced = durability == Durability::Synced || durability == Durability::Index;
    if (!synced) {
        // Noted before the write, as the folders stay even if it fails, and a later write finds
        // them there and does not report them as made.
        unsyncedFolders_ += made;
        ownWriter_->replace(path, content, durability, made);
        return;
    }
    writeSynced(path, made, [&] { ownWriter_->replace(path, content, durability, made); });
}

void PrivateFolder::replaceLater(const QString& name, DiskWriter::Content content) {
    auto [path, made] = prepareWrite(name);
    writeSynced(path, made, [&] { ownWriter_->replaceLater(path, std::move(content), made); });
}

void PrivateFolder::writeSynced(const QString& path, QStringList& made, const std::function<void()>& write) {
    const QStringList unsynced = unsyncedFolders_;
    takeUnsyncedFolders(path, made);
    try {
        write();
    } catch (...) {
        // The folders taken for this write are still owed a sync, so the next synced write below
        // them must find them again.
        unsyncedFolders_ = unsynced;
        throw;
    }
}

void PrivateFolder::takeUnsyncedFolders(const QString& path, QStringList& made) {
    for (auto folder = unsyncedFolders_.begin(); folder != unsyncedFolders_.end();) {
        // The slash keeps `/d/a` from matching `/d/ab/x`. A write of `/d/a/x` takes `/d/a` and
        // leaves `/d/b` in the list.
        if (path.startsWith(*folder + '/')) {
            made << *folder;
            folder = unsyncedFolders_.erase(folder);
        } else {
            ++folder;
        }
    }
}

void PrivateFolder::append(const QString& name, QByteArrayView content) {
    const auto [path, made] = prepareWrite(name);
    unsyncedFolders_ += made;
    // A queued replace that was renamed into place after the append would drop the appended bytes.
    ownWriter_->settle(path);
    appendToFile(path, content);
}

void PrivateFolder::remove(const QString& name, Removal when) {
    const QString path = pathOf(name);
    if (ownWriter_->queuedRemoval(path).value_or(false))
        return;
    // A removal behind the queue follows the file's own queued write there, so it need not wait for it.
    const bool behind = when == Removal::BehindQueued;
    if (!behind)
        ownWriter_->settle(path);
    // Asked before `isCut`, which uses up one of the writes left, so that removing a missing file
    // costs none.
    if (!exists(name))
        return;
    if (condition_ == Condition::Unwritable || isCut())
        throw failure("The file cannot be deleted.");
    if (behind) {
        ownWriter_->removeBehindQueued(path);
        return;
    }
    if (!QFile::remove(path))
        throw failure("The file cannot be deleted.");
}

qint64 PrivateFolder::freeSpace() const {
    if (simulatedFreeSpace_ || condition_ == Condition::Full)
        return simulatedFreeSpace_.value_or(1);
    // `space` fails for a path that does not exist, as the directory may not before its first
    // write.
    makeOwnerOnly(directory());
    std::error_code error;
    const auto space = std::filesystem::space(QFile::encodeName(directory()).constData(), error);
    // A full volume must not look like one that cannot be measured.
    return error ? 0 : std::max<qint64>(1, static_cast<qint64>(space.available));
}

std::pair<QString, QStringList> PrivateFolder::prepareWrite(const QString& name) {
    const QString path = pathOf(name);
    // Checked before any folder is made or the write counted, so a refused write leaves no trace
    // in either.
    if (condition_ != Condition::Working || isCut())
        throw failure(condition_ == Condition::Full ? "The storage is full." : "The storage is read-only.");
    QStringList made;
    makeOwnerOnly(QFileInfo(path).path(), &made);
    ++writeCount_;
    return {path, made};
}

bool PrivateFolder::isCut() {
    if (!writesLeft_)
        return false;
    if (*writesLeft_ == 0)
        return true;
    // With 2 left, two calls go through and the third is cut, as is each one after it, since the
    // count stays at 0. Asking changes the count, so ask once for each operation.
    --*writesLeft_;
    return false;
}

} // namespace rt
