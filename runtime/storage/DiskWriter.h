#pragma once

#include "runtime/storage/Durability.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace rt {

/// Does the writes of one private folder so that a power cut loses no more than a kill. A cache's index
/// waits for a sync of its batched files, which takes the disk's time, so it goes to a thread of its own to
/// be synced and renamed, and reads find its new content until it is in place. Its draft is written on the
/// calling thread, so that a full disk fails the call, but for an index too large to make within a frame,
/// which is made and written there too.
class DiskWriter {
public:
    enum class Mode {
        /// Queued index writes go to a thread of their own.
        Background,
        /// They are done within the call, which keeps tests deterministic.
        Inline,
    };

    DiskWriter(QString directory, Mode mode);
    /// Waits for whatever is queued.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    /// What a file is to hold, made where it is needed: on the writer's thread, or on a thread that reads the
    /// file before then. It must be safe on any thread.
    using Content = std::function<QByteArray()>;

    /// `made` are the folders that were made for this file, each of whose names its parent must keep.
    void replace(const QString& path, QByteArrayView content, Durability durability, const QStringList& made);
    /// As `replace` with `Durability::Index`, for an index too large to make within a frame.
    /// Nobody can be told when an index's write fails on the writer's thread, so the next write of that file
    /// throws instead.
    void replaceLater(const QString& path, Content content, const QStringList& made);
    /// Queues the file's removal behind whatever is queued, for the writer's thread, which takes thousands of
    /// them in one job and syncs their folders.
    void removeBehindQueued(const QString& path);
    /// Waits until the file's queued write is in place, before something else touches it.
    void settle(const QString& path);
    /// Waits until everything queued is in place: before the process is replaced by a new one.
    void settleAll();
    /// Whether anything queued waits for the disk.
    bool busy() const;
    /// What a queued write or removal makes of a file until it is carried out.
    struct Pending {
        bool removed = false;
        QByteArray content;
    };
    /// How many writes made on the writer's thread have failed there: a write queued before then may be
    /// among them.
    quint64 failures() const;
    /// Whether the file's last write made on the writer's thread failed there, which its next write throws.
    bool hasFailed(const QString& path) const;
    /// Nothing when neither is queued. It makes a queued index's content, so it is for reads of its bytes.
    std::optional<Pending> pending(const QString& path) const;
    /// Whether the file's queued removal or write is a removal, nothing when neither is queued; without
    /// making a queued index's content.
    std::optional<bool> queuedRemoval(const QString& path) const;

    /// For tests: held, queued writes wait until they are let go. Inline only.
    void hold(bool held);
    /// For tests: keeps each step that reaches the disk, as "sync NAME", "rename NAME", "folder NAME" or
    /// "remove NAME" (a queued removal), with names relative to the directory, in the order in which they
    /// happen.
    void record(bool on);
    QStringList takeSteps();

private:
    struct Job {
        /// Empty for a sync of the batch alone.
        QString path;
        /// Written on the calling thread, unless the job makes its content.
        QByteArray draft;
        QByteArray content;
        /// Makes the content on the writer's thread, which writes the draft then.
        Content make;
        QSet<QString> batch;
        /// The batch's folders.
        QSet<QString> folders;
        QStringList made;
        /// The files that go, for a job that writes nothing. Removals queued one after another share a job,
        /// so that a trim of thousands of files does not hold the event thread for each of them.
        QSet<QString> removals;
    };

    void writeNow(const QString& path, QByteArrayView content, bool synced, const QStringList& made);
    void addToBatch(const QString& path, const QStringList& made);
    void enqueue(Job job);
    Job takeBatch();
    void runQueued();
    void work();
    /// Takes the oldest job, with the lock held on entry and on return.
    void carryOutNext(std::unique_lock<std::mutex>& lock);
    void carryOut(Job& job);
    /// The job's draft, made and written now; empty for a job without one, or when that fails.
    QByteArray draftOf(Job& job);
    std::optional<Pending> find(const QString& path, bool withContent) const;
    bool isQueued(const QString& path) const;
    void step(const char* kind, const QString& path);
    void syncFolders(const QSet<QString>& folders);

    QString directory_;
    Mode mode_;

    // The batch belongs to the event thread; everything below the mutex is shared with the writer.
    QSet<QString> batch_;
    QSet<QString> batchFolders_;

    mutable std::mutex mutex_;
    /// Files whose last write made on the writer's thread failed there.
    QSet<QString> failed_;
    quint64 failures_ = 0;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> queue_;
    std::optional<Job> current_;
    bool stopping_ = false;
    bool held_ = false;
    bool recording_ = false;
    QStringList steps_;
    std::thread thread_;
};

} // namespace rt
