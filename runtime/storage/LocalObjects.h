#pragma once

#include "runtime/storage/LocalObject.h"

#include <QHash>

namespace rt {

/// The service that hands out local data objects: `service<LocalObjects>().open("orvik/files", "/")`.
class LocalObjects final : public Object {
public:
    /// What a flush that asks for room is told.
    enum class RoomPolicy { GrantIfFree, AskUser, Refuse };

    /// The one live object of that name and path; empty data when nothing intact is stored. Any text will do
    /// as a name. An object leaves memory once it is saved and nobody holds it or any part of its data.
    Ref<LocalObject> open(const QString& name, const QString& path = "/");

    /// Whether storage holds a file for the object, without reading it, as a live object's unsaved data is
    /// not.
    bool isStored(const QString& name, const QString& path = "/") const;

    /// Empties the object and deletes its file as `LocalObject::clear` does, without reading a file that no
    /// live object holds.
    void remove(const QString& name, Removal when = Removal::AtOnce, const QString& path = "/");

    /// Writes every changed object, ignoring failures. The host calls it on exit and in the background.
    void saveAll();

    RoomPolicy roomPolicy() const { return roomPolicy_; }
    void setRoomPolicy(RoomPolicy policy) { roomPolicy_ = policy; }
    /// The user's answer, which ends every pending flush on a later turn. A yes also holds from then on.
    void answerRoomRequests(bool granted);

    /// How many objects are in memory.
    int liveCount() const { return static_cast<int>(live_.size()); }

private:
    void sever() override { live_.clear(); }
    void forgetUnheld();

    QHash<QString, Ref<LocalObject>> live_;
    RoomPolicy roomPolicy_ = RoomPolicy::GrantIfFree;
    Task sweep_;
};

} // namespace rt
