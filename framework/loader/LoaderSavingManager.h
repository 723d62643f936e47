#pragma once

#include "runtime/codec/Xml.h"
#include "runtime/core/Dictionary.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/storage/LocalObject.h"

#include <deque>
#include <optional>

namespace framework {

/// Keeps downloaded files between runs: an index from cache key to digest in one local object, and each
/// file's bytes in a local object named by its key. The launcher writes into the same layout.
class LoaderSavingManager final : public rt::EventDispatcher {
public:
    /// The user is being asked for room.
    static constexpr const char* SO_OPEN = "LocalObject.Flush.Open";
    static constexpr const char* SO_SUCCESS = rt::FlushStatusEvent::SUCCESS;
    static constexpr const char* SO_FAILED = rt::FlushStatusEvent::FAILED;

    /// The answers of `checkCloseShardObject`.
    static constexpr int roomRefused = 0;
    static constexpr int roomPending = 1;
    static constexpr int roomGranted = 2;

    /// The cache key of an address.
    static QString getPath(const QString& address);

    /// Opens the index, once per game. Caching is on only when an earlier run left one.
    void setup();
    /// With `isOpen`, asks for room too.
    void loadFilesInLocal(bool isOpen = false);
    /// Asks for room, and switches caching on when there is some.
    int checkCloseShardObject();
    bool cacheAble() const { return cacheAble_; }
    /// Switching off drops every waiting file but the oldest.
    void setCacheAble(bool on);

    /// A file that waits to be written, or a stored one of that digest. Any other stored copy is forgotten.
    std::optional<QByteArray> loadCachedFile(const QString& path, const QString& md5 = {});
    /// Queues a file for writing, which begins when many wait or at `saveFilesToLocal`.
    void cacheFile(const QString& path, const QByteArray& data, const QString& md5 = {});
    bool checkIsCached(const QString& path) const;
    /// Starts writing, one file per frame.
    void saveFilesToLocal();
    bool hasFileToSave() const { return cacheAble_ && changed_; }

    /// Forgets a file, stored or waiting, in memory only.
    void clearFiles(const QString& filter);
    /// Forgets a file, and writes the index at once so that no later run finds it either.
    void discardFile(const QString& path);
    /// Empties the index.
    void cleanTempSaveFile();

    /// Applies the rules of an `update` element, each with the files below it. True when there are unwritten
    /// changes.
    bool parseUpdate(const rt::Ref<rt::Xml>& config);
    /// Raises the version to `tov`, forgetting the files that match, or all when it was below `fromv`.
    void applyUpdate(int fromv, int tov, const QStringList& updatelist);
    /// Gives the files that were stored without a digest the one that the table has for them.
    void updateVersionToMD5(const rt::Dictionary& updatelist);

private:
    struct WaitingFile {
        QString key;
        QString md5;
        QByteArray bytes;
    };

    void openIndex();
    void replaceIndex();
    void tryFlush(qint64 allowance = 0);
    int askForRoom();
    void onFlushStatus(rt::FlushStatusEvent& event);

    const WaitingFile* waitingFile(const QString& key) const;
    bool isIndexed(const QString& key) const;
    QByteArray storedBytes(const QString& key) const;
    static QStringList filesBelow(const rt::Xml& rule);
    bool applies(int fromv, int tov) const;
    /// Rather than emptying the index.
    bool removesFiles(int fromv, int tov) const;
    void removeMatching(const QStringList& patterns);

    void save();
    void write(const WaitingFile& file);
    void stopWriter();

    rt::Ref<rt::LocalObject> index_;
    /// The very map that the index object holds.
    rt::Ref<rt::Dictionary> files_;
    std::deque<WaitingFile> save_;
    int version_ = 0;
    bool cacheAble_ = false;
    bool changed_ = false;
    bool hasRetriedFlush_ = false;
    bool isSetup_ = false;
};

} // namespace framework
