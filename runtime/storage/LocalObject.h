#pragma once

#include "runtime/core/Dictionary.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/storage/Durability.h"
#include "runtime/storage/Fingerprint.h"

namespace rt {

enum class FlushResult {
    Flushed,
    /// The user is being asked for room. A FlushStatusEvent follows.
    Pending,
};

/// How a pending flush has ended.
class FlushStatusEvent final : public Event {
public:
    static constexpr const char* FLUSH_STATUS = "flushStatus";

    static constexpr const char* SUCCESS = "LocalObject.Flush.Success";
    static constexpr const char* FAILED = "LocalObject.Flush.Failed";

    explicit FlushStatusEvent(QString code) : Event(FLUSH_STATUS), code_(std::move(code)) {}

    const QString& code() const { return code_; }

private:
    QString code_;
};

/// A map of values that lasts between runs. It comes from LocalObjects, and outlives every game.
class LocalObject final : public EventDispatcher {
public:
    explicit LocalObject(QString fileName) : fileName_(std::move(fileName)) {}

    /// Live, and always the same dictionary. It stores what Serialization.h lists.
    const Ref<Dictionary>& data() const { return data_; }

    /// Writes the data if it has changed, at any depth. `allowance` asks for room of that many bytes. Throws
    /// an Error when the room is refused or the write fails.
    FlushResult flush(qint64 allowance = 0);
    /// Empties the data and deletes its file, at once or behind the writes queued before. Throws an Error
    /// when the file cannot be deleted.
    void clear(Removal when = Removal::AtOnce);

    /// How its writes reach the disk; synced unless its opener says otherwise. It holds while the object is
    /// in memory, so whoever flushes a cache's object says it each time.
    void setDurability(Durability durability) { durability_ = durability; }

private:
    friend class LocalObjects;

    void construct() override;
    void sever() override;

    void save();
    bool trySave();
    void settle(bool granted);
    bool canBeForgotten() const;

    QString fileName_;
    Ref<Dictionary> data_;
    Fingerprint saved_;
    bool isPending_ = false;
    bool lastSaveFailed_ = false;
    Durability durability_ = Durability::Synced;
};

} // namespace rt
