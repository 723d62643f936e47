#include "runtime/storage/DiskWriter.h"

#include "runtime/core/Error.h"
#include "runtime/storage/FileIo.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace rt {

namespace {

/// So many files wait at most for an index before they are synced without one, which bounds the batch.
constexpr qsizetype MOST_BATCHED = 1000;
/// A disk that falls this far behind holds the event thread back, which bounds the drafts and their copies.
constexpr std::size_t MOST_QUEUED = 16;

QString folderOf(const QString& path) {
    return QFileInfo(path).path();
}

/// The folders whose lists of names change when a file is put in place there.
QSet<QString> foldersFor(const QString& path, const QStringList& made) {
    QSet<QString> folders{folderOf(path)};
    for (const QString& folder : made)
        folders.insert(folderOf(folder));
    return folders;
}

} // namespace

DiskWriter::DiskWriter(QString directory, Mode mode) : directory_(std::move(directory)), mode_(mode) {}

DiskWriter::~DiskWriter() {
    settleAll();
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void DiskWriter::replace(const QString& path, QByteArrayView content, Durability durability,
                         const QStringList& made) {
    if (durability != Durability::Index)
        settle(path);
    switch (durability) {
    case Durability::Synced:
        writeNow(path, content, true, made);
        break;
    case Durability::Unsynced:
        writeNow(path, content, false, made);
        break;
    case Durability::Batched:
        writeNow(path, content, false, made);
        addToBatch(path, made);
        break;
    case Durability::Index: {
        // Its draft is written here, so that a full disk fails the call; an index too large for that is
        // made and written with `replaceLater`.
        // A draft that cannot be written leaves the batch for the next index.
        QByteArray draft = writeDraft(directory_, content, false);
        Job job = takeBatch();
        job.path = path;
        job.content = content.toByteArray();
        job.draft = std::move(draft);
        job.made = made;
        enqueue(std::move(job));
        break;
    }
    }
}

void DiskWriter::replaceLater(const QString& path, Content content, const QStringList& made) {
    {
        const std::scoped_lock lock(mutex_);
        if (failed_.remove(path))
            throw Error("IOError", errors::fileFailure, "The file could not be written.");
    }
    Job job = takeBatch();
    job.path = path;
    job.make = std::move(content);
    job.made = made;
    enqueue(std::move(job));
}

void DiskWriter::writeNow(const QString& path, QByteArrayView content, bool synced, const QStringList& made) {
    const QByteArray draft = writeDraft(directory_, content, synced);
    if (synced)
        step("sync", path);
    putInPlace(draft, path);
    step("rename", path);
    if (synced)
        syncFolders(foldersFor(path, made));
}

void DiskWriter::addToBatch(const QString& path, const QStringList& made) {
    batch_.insert(path);
    batchFolders_.unite(foldersFor(path, made));
    if (batch_.size() >= MOST_BATCHED)
        enqueue(takeBatch());
}

DiskWriter::Job DiskWriter::takeBatch() {
    Job job;
    job.batch = std::exchange(batch_, {});
    job.folders = std::exchange(batchFolders_, {});
    return job;
}

void DiskWriter::enqueue(Job job) {
    QByteArray needless;
    {
        const std::scoped_lock lock(mutex_);
        // A newer index of the same file, with nothing queued between them, makes the older one needless.
        if (!job.removals.isEmpty() && !queue_.empty() && !queue_.back().removals.isEmpty()) {
            queue_.back().removals.unite(job.removals);
        } else if (!job.path.isEmpty() && !queue_.empty() && queue_.back().path == job.path) {
            Job& last = queue_.back();
            needless = std::exchange(last.draft, job.draft);
            last.content = job.content;
            last.make = job.make;
            last.batch.unite(job.batch);
            last.folders.unite(job.folders);
            last.made += job.made;
        } else {
            queue_.push_back(std::move(job));
        }
        if (mode_ == Mode::Background && !thread_.joinable())
            thread_ = std::thread([this] { work(); });
    }
    if (!needless.isEmpty())
        removeDraft(needless);
    if (mode_ == Mode::Inline) {
        if (!held_)
            runQueued();
        return;
    }
    wake_.notify_one();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.size() < MOST_QUEUED; });
}

bool DiskWriter::busy() const {
    const std::scoped_lock lock(mutex_);
    return !queue_.empty() || current_;
}

void DiskWriter::removeBehindQueued(const QString& path) {
    Job job;
    job.removals.insert(path);
    enqueue(std::move(job));
}

void DiskWriter::settle(const QString& path) {
    if (isQueued(path))
        settleAll();
}

void DiskWriter::settleAll() {
    if (mode_ == Mode::Inline) {
        runQueued();
        return;
    }
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && !current_; });
}

std::optional<DiskWriter::Pending> DiskWriter::pending(const QString& path) const {
    return find(path, true);
}

std::optional<DiskWriter::Pending> DiskWriter::find(const QString& path, bool withContent) const {
    Content make;
    std::optional<Pending> found;
    {
        const std::scoped_lock lock(mutex_);
        const auto pendingIn = [&](const Job& job) {
            if (job.removals.contains(path)) {
                found = Pending{true, {}};
            } else if (job.path == path) {
                found = Pending{false, job.content};
                make = job.make;
            }
            return found.has_value();
        };
        if (std::none_of(queue_.rbegin(), queue_.rend(), pendingIn) && current_)
            pendingIn(*current_);
    }
    // Made outside the lock, which the writer needs meanwhile, and only for a read of the bytes: at a full
    // cache that is megabytes.
    if (make && withContent)
        found->content = make();
    return found;
}

quint64 DiskWriter::failures() const {
    const std::scoped_lock lock(mutex_);
    return failures_;
}

bool DiskWriter::hasFailed(const QString& path) const {
    const std::scoped_lock lock(mutex_);
    return failed_.contains(path);
}

bool DiskWriter::isQueued(const QString& path) const {
    return find(path, false).has_value();
}

std::optional<bool> DiskWriter::queuedRemoval(const QString& path) const {
    const auto found = find(path, false);
    return found ? std::optional(found->removed) : std::nullopt;
}

void DiskWriter::hold(bool held) {
    held_ = held;
    if (!held)
        runQueued();
}

void DiskWriter::record(bool on) {
    const std::scoped_lock lock(mutex_);
    recording_ = on;
}

QStringList DiskWriter::takeSteps() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(steps_, {});
}

void DiskWriter::runQueued() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty())
        carryOutNext(lock);
}

void DiskWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        carryOutNext(lock);
        done_.notify_all();
    }
}

void DiskWriter::carryOutNext(std::unique_lock<std::mutex>& lock) {
    current_ = std::move(queue_.front());
    queue_.pop_front();
    // Reads of its content go on meanwhile.
    lock.unlock();
    carryOut(*current_);
    lock.lock();
    current_.reset();
}

// Nobody can be told of a failure here: the index then stays as it was on the disk, which is what a kill
// before the write would have left. The batch is synced all the same, for the next index to name.
void DiskWriter::carryOut(Job& job) {
    if (!job.removals.isEmpty()) {
        QSet<QString> folders;
        // Read only, as reads on the event thread look into the same set meanwhile.
        for (const QString& path : std::as_const(job.removals)) {
            if (QFile::remove(path)) {
                step("remove", path);
                folders.insert(folderOf(path));
            }
        }
        // Not every file system keeps removals in the order they were made, so those that an index or a note
        // written after them counts on must reach the disk first.
        try {
            syncFolders(folders);
        } catch (const Error&) {
            // The removals may then come back after a power cut, as files that nothing names.
        }
        return;
    }
    const QByteArray draft = draftOf(job);
    try {
        for (const QString& path : job.batch) {
            syncFile(QFile::encodeName(path));
            step("sync", path);
        }
        // The files' new names too must be on the disk before an index names them.
        syncFolders(job.folders);
        if (draft.isEmpty())
            return;
        syncFile(draft);
        step("sync", job.path);
        putInPlace(draft, job.path);
        step("rename", job.path);
        syncFolders(foldersFor(job.path, job.made));
    } catch (const Error&) {
        removeDraft(draft);
        // Told at the next write of the file, as a draft that could not be written is.
        if (!draft.isEmpty()) {
            const std::scoped_lock lock(mutex_);
            failed_.insert(job.path);
            ++failures_;
        }
    }
}

QByteArray DiskWriter::draftOf(Job& job) {
    if (!job.make)
        return job.draft;
    try {
        QByteArray content = job.make();
        Content made;
        {
            // Reads take the bytes from now on, and the copy that made them goes at once.
            const std::scoped_lock lock(mutex_);
            job.content = content;
            made = std::exchange(job.make, nullptr);
        }
        return writeDraft(directory_, content, false);
    } catch (const std::exception&) {
        const std::scoped_lock lock(mutex_);
        failed_.insert(job.path);
        ++failures_;
        return {};
    }
}

void DiskWriter::syncFolders(const QSet<QString>& folders) {
    for (const QString& folder : folders) {
        syncFolder(folder);
        step("folder", folder);
    }
}

void DiskWriter::step(const char* kind, const QString& path) {
    const std::scoped_lock lock(mutex_);
    if (!recording_)
        return;
    const QString name = path == directory_ ? "." : path.mid(directory_.size() + 1);
    steps_ << QString(kind) + ' ' + name;
}

} // namespace rt
