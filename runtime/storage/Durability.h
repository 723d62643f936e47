#pragma once

namespace rt {

/// What a replaced file must outlive. Every replace survives a kill; this says what a power cut may take,
/// when the disk has the new name but not yet the bytes.
enum class Durability {
    /// The player's data or a report still owed: the bytes, and the folder's new name, are on the disk before
    /// the write returns.
    Synced,
    /// May lose its last seconds, as a journal does.
    Unsynced,
    /// A cached file: written at once without waiting for the disk, and synced with every other one before
    /// the next index is put in place.
    Batched,
    /// The index of batched files: put in place behind a sync of every file batched before it, away from the
    /// event thread, and synced itself. Reads find the new content at once.
    Index,
};

/// When a file goes.
enum class Removal {
    /// Within the call.
    AtOnce,
    /// Behind every write queued before it, away from the event thread, for a file that is needless only
    /// once they are in place; reads find it gone at once. A failure there leaves the file, as a kill before
    /// the removal would.
    BehindQueued,
};

} // namespace rt
