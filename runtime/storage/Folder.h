#pragma once

#include "runtime/storage/DiskWriter.h"
#include "runtime/storage/FileIo.h"

#include <memory>

namespace rt {

/// The files below one directory, by relative names such as "cache/lista.bin". A name that would leave the
/// directory reads as a missing file, and makes everything else throw an Error.
class Folder {
public:
    explicit Folder(QString directory) : directory_(std::move(directory)) {}

    const QString& directory() const { return directory_; }
    /// The full path, for showing to the user.
    QString pathOf(const QString& name) const;

    bool exists(const QString& name) const;
    /// 0 for a missing file.
    qint64 size(const QString& name) const;
    /// Nothing when the file is missing or cannot be read.
    std::optional<QByteArray> read(const QString& name) const;

protected:
    std::optional<DiskWriter::Pending> pending(const QString& name) const;

    /// Whose queued writes the reads must see.
    const DiskWriter* writer_ = nullptr;

private:
    QString directory_;
};

/// A folder that the app may write to. Missing sub-folders are made as needed, only their owner can read the
/// files, and a failure throws an Error.
class PrivateFolder final : public Folder {
public:
    enum class Condition { Working, Unwritable, Full };

    /// Clears away what a run that was killed while writing has left.
    explicit PrivateFolder(QString directory, DiskWriter::Mode mode = DiskWriter::Mode::Background);

    /// Atomic: a failure leaves the old content.
    void replace(const QString& name, QByteArrayView content, Durability durability = Durability::Synced);
    /// As `Durability::Index`, with content made on the writer's thread: for an index too large to make
    /// within a frame. A failure there shows at the next write of the file.
    void replaceLater(const QString& name, DiskWriter::Content content);
    void append(const QString& name, QByteArrayView content);
    /// A missing file is no failure.
    void remove(const QString& name, Removal when = Removal::AtOnce);

    /// The bytes left on the volume; 0 when that cannot be told.
    qint64 freeSpace() const;

    /// Stand-ins for a bad volume, which file permissions cannot provide to tests that run as root.
    void simulate(Condition condition) { condition_ = condition; }
    void simulateFreeSpace(std::optional<qint64> bytes) { simulatedFreeSpace_ = bytes; }
    /// Lets so many more writes and removals happen, and fails every one after them, as a kill there would
    /// leave the folder.
    void simulateCutAfter(int writes) { writesLeft_ = writes; }
    /// How many times a file has been replaced or appended to.
    int writeCount() const { return writeCount_; }

    DiskWriter& writer() { return *ownWriter_; }

private:
    /// The full path, and the folders that had to be made for it.
    std::pair<QString, QStringList> prepareWrite(const QString& name);
    /// A write whose folders must reach the disk with it, those that unsynced writes made before among them.
    void writeSynced(const QString& path, QStringList& made, const std::function<void()>& write);
    /// Adds to `made` the folders around the path that earlier, unsynced writes made.
    void takeUnsyncedFolders(const QString& path, QStringList& made);
    /// Counts one more write against the simulated cut: true when it is past the cut.
    bool isCut();

    Condition condition_ = Condition::Working;
    std::optional<qint64> simulatedFreeSpace_;
    std::optional<int> writesLeft_;
    int writeCount_ = 0;
    /// Folders made for a file that was not synced, whose names their parents may not have on the disk yet.
    QStringList unsyncedFolders_;
    std::unique_ptr<DiskWriter> ownWriter_;
};

} // namespace rt
