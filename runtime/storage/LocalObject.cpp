#include "runtime/storage/LocalObject.h"

#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "runtime/storage/Serialization.h"

#include <QtEndian>

#include <lzma.h>

#include <algorithm>

namespace rt {

namespace {

/// A file is the serialised data and then its checksum.
constexpr qsizetype CHECKSUM_SIZE = sizeof(quint64);

quint64 crc64(QByteArrayView bytes) {
    return lzma_crc64(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), 0);
}

QByteArray withChecksum(QByteArray bytes) {
    QByteArray checksum(CHECKSUM_SIZE, 0);
    qToLittleEndian<quint64>(crc64(bytes), checksum.data());
    bytes += checksum;
    return bytes;
}

/// Empty when the file is damaged. The checksums are compared as numbers, which the fuzzer can see through.
Ref<Dictionary> dataIn(QByteArrayView file) {
    if (file.size() <= CHECKSUM_SIZE ||
        qFromLittleEndian<quint64>(file.last(CHECKSUM_SIZE).data()) != crc64(file.chopped(CHECKSUM_SIZE)))
        return nullptr;
    try {
        return deserialize(file.chopped(CHECKSUM_SIZE)).as<Dictionary>();
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace

void LocalObject::construct() {
    data_ = dataIn(service<Files>().storage().read(fileName_).value_or(QByteArray()));
    if (!data_)
        data_ = Dictionary::create();
    saved_ = Fingerprint(data_);
}

void LocalObject::sever() {
    EventDispatcher::sever();
    data_->clear();
    saved_ = {};
}

FlushResult LocalObject::flush(qint64 allowance) {
    using enum LocalObjects::RoomPolicy;
    if (allowance > 0) {
        const auto policy = service<LocalObjects>().roomPolicy();
        if (policy == AskUser) {
            isPending_ = true;
            return FlushResult::Pending;
        }
        const qint64 freeSpace = service<Files>().storage().freeSpace();
        if (policy == Refuse || (freeSpace > 0 && freeSpace < allowance))
            throw Error("IOError", errors::fileFailure, "There is no room for the local data.");
    }
    save();
    return FlushResult::Flushed;
}

void LocalObject::clear(Removal when) {
    data_->clear();
    service<Files>().storage().remove(fileName_, when);
    saved_ = Fingerprint(data_);
    lastSaveFailed_ = false;
}

void LocalObject::save() {
    PrivateFolder& storage = service<Files>().storage();
    // What the writer's thread failed to put in place is still to be saved, changed or not, and so is what
    // failed here.
    const bool owed = lastSaveFailed_ || (durability_ == Durability::Index &&
                                          storage.writer().hasFailed(storage.pathOf(fileName_)));
    if (!owed && !saved_.hasChanged())
        return;
    lastSaveFailed_ = true;
    if (durability_ == Durability::Index) {
        // An index of a full cache takes more than a frame to serialise, so that is done where it is written.
        storage.replaceLater(fileName_,
                             [frozen = FrozenValue(data_)] { return withChecksum(serialize(frozen)); });
    } else {
        storage.replace(fileName_, withChecksum(serialize(data_)), durability_);
    }
    saved_ = Fingerprint(data_);
    lastSaveFailed_ = false;
}

bool LocalObject::trySave() {
    try {
        save();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void LocalObject::settle(bool granted) {
    if (std::exchange(isPending_, false))
        dispatch<FlushStatusEvent>(granted && trySave() ? FlushStatusEvent::SUCCESS
                                                        : FlushStatusEvent::FAILED);
}

bool LocalObject::canBeForgotten() const {
    if (!hasOneReference() || isPending_ || hasEventListener(FlushStatusEvent::FLUSH_STATUS) ||
        saved_.isHeldElsewhere())
        return false;
    if (!saved_.hasChanged())
        return true;
    // On a full volume every copy of a download would otherwise pile up in memory. Settings stay.
    return lastSaveFailed_ && std::ranges::any_of(data_->entries(), &Value::isBytes);
}

} // namespace rt
