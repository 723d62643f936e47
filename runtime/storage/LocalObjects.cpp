/*
 * Keeps one live object per name and path, in a table keyed by the digest file name that storage
 * uses too. Opening an object fills the table and schedules one sweep, which drops what can be
 * forgotten. Saves and answers to room requests go through whatever the table still holds.
 */
#include "runtime/storage/LocalObjects.h"

#include "runtime/storage/Files.h"

#include <QCryptographicHash>

namespace rt {

namespace {

/// Names come from the network, so only their digest reaches the file system.
QString fileNameFor(const QString& name, const QString& path) {
    // The path's length keeps pairs apart: "/a" with "b" gives "2:/ab", while "/" with "ab" gives
    // "1:/ab".
    const QByteArray identity = format("{}:{}{}", path.size(), path, name).toUtf8();
    return "objects/" +
           QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex());
}

} // namespace

Ref<LocalObject> LocalObjects::open(const QString& name, const QString& path) {
    const QString fileName = fileNameFor(name, path);
    Ref<LocalObject> object = live_.value(fileName);
    if (!object) {
        object = make<LocalObject>(fileName);
        live_.insert(fileName, object);
    }
    if (!sweep_.isPending())
        sweep_ = after(0, [this] { forgetUnheld(); });
    return object;
}

bool LocalObjects::isStored(const QString& name, const QString& path) const {
    return service<Files>().storage().exists(fileNameFor(name, path));
}

void LocalObjects::remove(const QString& name, Removal when, const QString& path) {
    const QString fileName = fileNameFor(name, path);
    if (const Ref<LocalObject> object = live_.value(fileName))
        object->clear(when);
    else
        service<Files>().storage().remove(fileName, when);
}

void LocalObjects::saveAll() {
    for (const auto& object : std::as_const(live_))
        object->trySave();
}

void LocalObjects::answerRoomRequests(bool granted) {
    if (granted)
        roomPolicy_ = RoomPolicy::GrantIfFree;
    after(0, [this, granted] {
        // Walks a copy, since a listener told of the outcome may open objects and so change the
        // table.
        for (const auto& object : live_.values())
            object->settle(granted);
    });
}

void LocalObjects::forgetUnheld() {
    live_.removeIf([](decltype(live_)::iterator entry) { return entry.value()->canBeForgotten(); });
}

} // namespace rt
