/*
 * Stores a sorted map as a row of sorted chunks, each with its slots and the characters and values
 * they point to. A lookup searches the chunks and then the slots of one; a change detaches that
 * chunk from other maps, appends the new content, counts what it replaced as dead and ends by
 * balancing. Balancing splits, joins or remakes chunks, which is also how dead content goes away.
 * Lookup and iteration rely on no chunk in the row being empty, and the counts of entries and
 * objects are kept in step by hand.
 */
#include "runtime/core/ValueMap.h"

#include "runtime/core/Error.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace rt {

namespace {

/// Small enough that the first change after a copy costs little, large enough that a copy of a map of
/// tens of thousands of entries takes a few thousand steps at most.
constexpr std::size_t MAX_SLOTS = 64;
/// A chunk of long keys splits sooner, so that no copy of one is large.
constexpr qsizetype MAX_BYTES = 256 * 1024;
/// Longer texts keep their own memory, which other holders of the text may share.
constexpr qsizetype MAX_PACKED_TEXT = 4096;
/// Longer keys keep their own memory too, so that remaking a chunk never copies them, and a chunk's bytes
/// stay far below what its 32-bit places and 30-bit counts can reach. Paths of a file system's longest fit.
constexpr qsizetype MAX_PACKED_KEY = 16 * 1024;
// This works out as 20480 * 2 * 64 * 4 = 10485760, about a hundredth of the limit of 1073741824.
static_assert((MAX_PACKED_TEXT + MAX_PACKED_KEY) * 2 * MAX_SLOTS * 4 < qsizetype{1} << 30);
/// A chunk with fewer entries joins a neighbour or takes some of its entries.
constexpr std::size_t MIN_SLOTS = MAX_SLOTS / 4;
/// Below this, the bytes that slots no longer use are not worth making the chunk again.
constexpr qsizetype MIN_REMADE_BYTES = 4096;

qsizetype liveBytes(const auto& chunk) {
    return chunk.bytes.size() - chunk.deadBytes;
}

// Surrogates lie above this range, so a text with any of them is kept as UTF-16. The empty text
// passes.
bool fitsLatin1(QStringView text) {
    return std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x100; });
}

Error tooLarge() {
    return {"RangeError", errors::badArgument, "An entry of the dictionary is too long."};
}

/// Grows by a quarter at a time rather than doubling: most chunks stop growing long before they split.
char* room(QByteArray& bytes, qsizetype count) {
    const qsizetype size = bytes.size();
    if (size + count > std::numeric_limits<quint32>::max())
        throw tooLarge();
    if (size + count > bytes.capacity())
        bytes.reserve(size + count + size / 4 + 16);
    bytes.resize(size + count);
    return bytes.data() + size;
}

} // namespace

ValueMap::ValueMap(std::initializer_list<std::pair<QString, Value>> entries) {
    for (const auto& [key, value] : entries)
        insert(key, value);
}

// Gives a view into the chunk without copying, valid until the chunk's bytes or long keys change.
// The place must not be Held, since that form would be read here as UTF-16.
QAnyStringView ValueMap::textAt(const Chunk& chunk, Place place) {
    if (place.form == Place::Own)
        return QStringView(chunk.longKeys[place.at]);
    const char* start = chunk.bytes.constData() + place.at;
    if (place.form == Place::Latin1)
        return QLatin1StringView(start, place.units);
    return QStringView(reinterpret_cast<const char16_t*>(start), place.units);
}

QString ValueMap::keyAt(const Chunk& chunk, Place place) {
    // A long key comes back as a shared QString, while a packed one is built anew from its
    // characters.
    return place.form == Place::Own ? chunk.longKeys[place.at] : textAt(chunk, place).toString();
}

// Handles no Own form, because only keys are ever stored that way.
Value ValueMap::valueAt(const Chunk& chunk, Place place) {
    if (place.form == Place::Held)
        return chunk.held[place.at];
    const char* start = chunk.bytes.constData() + place.at;
    if (place.form == Place::Latin1)
        return QString::fromLatin1(start, place.units);
    return QString(reinterpret_cast<const QChar*>(start), place.units);
}

// Finds the first chunk whose last key is not below the key, then the first such slot in it. With
// chunks [a, c] and [f, h], "d" gives chunk 1, slot 0, not found. "z" gives chunk 1, slot 2, one
// past the end, so that an insertion appends there.
ValueMap::Location ValueMap::locate(QStringView key) const {
    if (chunks_.empty())
        return {};
    const auto lastKeyBefore = [key](const QExplicitlySharedDataPointer<Chunk>& chunk) {
        // Reading the last slot requires that the chunk has one, which is why balance erases a
        // chunk as soon as it is empty.
        return compare(key, *chunk, chunk->slots.back().key) > 0;
    };
    const auto chunk = std::ranges::partition_point(chunks_, lastKeyBefore);
    if (chunk == chunks_.end())
        return {chunks_.size() - 1, chunks_.back()->slots.size(), false};
    const auto& slots = (*chunk)->slots;
    const auto slot = std::ranges::partition_point(
        slots, [&](const Slot& each) { return compare(key, **chunk, each.key) > 0; });
    return {static_cast<std::size_t>(chunk - chunks_.begin()), static_cast<std::size_t>(slot - slots.begin()),
            slot != slots.end() && compare(key, **chunk, slot->key) == 0};
}

bool ValueMap::contains(QStringView key) const {
    return locate(key).found;
}

Value ValueMap::value(QStringView key) const {
    const Location at = locate(key);
    // A stored null value and a missing key look the same here; `contains` tells them apart.
    return at.found ? valueAt(*chunks_[at.chunk], chunks_[at.chunk]->slots[at.slot].value) : Value();
}

ValueMap::const_iterator ValueMap::constFind(QStringView key) const {
    const Location at = locate(key);
    return at.found ? const_iterator(this, at.chunk, at.slot) : end();
}

// This pointer type does not detach by itself, so a change to a chunk already in the row must come
// through here, or it would show in the copies of the map that share it.
ValueMap::Chunk& ValueMap::writable(std::size_t chunk) {
    chunks_[chunk].detach();
    return *chunks_[chunk];
}

// Positive when the key sorts after the stored one. Both forms of packed characters are compared
// where they lie, so a search makes no QString.
int ValueMap::compare(QStringView key, const Chunk& chunk, Place place) {
    if (place.form == Place::Own)
        return key.compare(QStringView(chunk.longKeys[place.at]));
    const char* start = chunk.bytes.constData() + place.at;
    if (place.form == Place::Latin1)
        return key.compare(QLatin1StringView(start, place.units));
    return key.compare(QStringView(reinterpret_cast<const char16_t*>(start), place.units));
}

ValueMap::Place ValueMap::keepKey(Chunk& chunk, QStringView key) {
    if (key.size() <= MAX_PACKED_KEY)
        return keepText(chunk, key);
    chunk.longKeys.push_back(key.toString());
    // The QString knows its own length, so the units stay 0.
    return {static_cast<quint32>(chunk.longKeys.size() - 1), 0, Place::Own};
}

ValueMap::Place ValueMap::keepText(Chunk& chunk, QStringView text) {
    const qsizetype units = text.size();
    if (fitsLatin1(text)) {
        // The place is taken before `room` enlarges the bytes; afterwards the size would point
        // behind the text.
        const auto at = static_cast<quint32>(chunk.bytes.size());
        std::ranges::transform(text, room(chunk.bytes, units),
                               [](QChar unit) { return char(unit.unicode()); });
        return {at, static_cast<quint32>(units), Place::Latin1};
    }
    // UTF-16 lies at an even place, where it can be read in place.
    if (chunk.bytes.size() % 2 != 0) {
        *room(chunk.bytes, 1) = 0;
        // No slot points to the filler byte, so it counts as dead from the start.
        ++chunk.deadBytes;
    }
    const auto at = static_cast<quint32>(chunk.bytes.size());
    std::memcpy(room(chunk.bytes, units * 2), text.data(), static_cast<std::size_t>(units) * 2);
    return {at, static_cast<quint32>(units), Place::Utf16};
}

// Copies characters in the form they already have, without testing them for Latin-1 again. The
// place must be a key or a packed text; held values go through keepValue.
ValueMap::Place ValueMap::copyText(const Chunk& from, Place place, Chunk& into) {
    if (place.form == Place::Own) {
        into.longKeys.push_back(from.longKeys[place.at]);
        return {static_cast<quint32>(into.longKeys.size() - 1), 0, Place::Own};
    }
    const qsizetype bytes = place.form == Place::Latin1 ? place.units : qsizetype{place.units} * 2;
    // Evenness depends on the target, so a text that needed no filler in its old chunk may need
    // one here.
    if (place.form == Place::Utf16 && into.bytes.size() % 2 != 0) {
        *room(into.bytes, 1) = 0;
        ++into.deadBytes;
    }
    const auto at = static_cast<quint32>(into.bytes.size());
    std::memcpy(room(into.bytes, bytes), from.bytes.constData() + place.at, static_cast<std::size_t>(bytes));
    return {at, place.units, place.form};
}

ValueMap::Place ValueMap::keepValue(Chunk& chunk, const Value& value) {
    if (value.isText()) {
        // A null text is kept as it is, so that it reads back as null.
        if (const QString text = value.toString(); !text.isNull() && text.size() <= MAX_PACKED_TEXT)
            return keepText(chunk, text);
    }
    // Long texts, null texts and all other kinds end up here as whole values.
    chunk.held.push_back(value);
    return {static_cast<quint32>(chunk.held.size() - 1), 0, Place::Held};
}

// Gives up the content of a place but keeps its position, because other slots refer to theirs by
// index and removal would shift them. A held value or long key is freed at once, while packed
// characters stay in the bytes until the chunk is remade.
void ValueMap::release(Chunk& chunk, Place place) {
    if (place.form == Place::Held) {
        chunk.held[place.at] = Value();
        ++chunk.deadHeld;
    } else if (place.form == Place::Own) {
        chunk.longKeys[place.at] = QString();
        ++chunk.deadHeld;
    } else {
        chunk.deadBytes += place.form == Place::Latin1 ? place.units : qsizetype{place.units} * 2;
    }
}

bool ValueMap::isObjectAt(const Chunk& chunk, Place place) {
    return place.form == Place::Held && chunk.held[place.at].isObject();
}

// Appends the slots in their order, so whatever `into` already holds must sort before them. Only
// what these slots point to is carried over, which leaves dead content behind.
void ValueMap::copySlots(const Chunk& from, std::size_t begin, std::size_t end, Chunk& into) {
    for (std::size_t i = begin; i < end; ++i) {
        const Slot& slot = from.slots[i];
        const Place key = copyText(from, slot.key, into);
        const Place value = slot.value.form == Place::Held ? keepValue(into, from.held[slot.value.at])
                                                           : copyText(from, slot.value, into);
        into.slots.push_back({key, value});
    }
}

// Adds up the bytes first, so that the copying need not enlarge the buffer step by step. UTF-16 is
// counted with one byte extra for a possible filler: 10 units take up to 21 bytes.
QExplicitlySharedDataPointer<ValueMap::Chunk> ValueMap::remade(const Chunk& from, std::size_t begin,
                                                               std::size_t end) {
    QExplicitlySharedDataPointer chunk(new Chunk);
    chunk->slots.reserve(MAX_SLOTS);
    qsizetype bytes = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (const Place place : {from.slots[i].key, from.slots[i].value})
            bytes += place.form == Place::Latin1  ? place.units
                     : place.form == Place::Utf16 ? place.units * 2 + 1
                                                  : 0;
    }
    chunk->bytes.reserve(bytes);
    copySlots(from, begin, end, *chunk);
    return chunk;
}

void ValueMap::insert(QStringView key, const Value& value) {
    Location at = locate(key);
    if (chunks_.empty())
        chunks_.emplace_back(new Chunk);
    if (at.found) {
        Chunk& chunk = writable(at.chunk);
        // The old value has to be examined before `release`, which replaces a held object with
        // null and would hide it from the count.
        objects_ -= isObjectAt(chunk, chunk.slots[at.slot].value) ? 1 : 0;
        release(chunk, chunk.slots[at.slot].value);
        chunk.slots[at.slot].value = keepValue(chunk, value);
        objects_ += value.isObject() ? 1 : 0;
        // Balancing may replace this chunk, so it comes last and the reference is not used after
        // it.
        balance(at.chunk);
        return;
    }
    // Entries that come in order, as from a stored file, fill one chunk after another instead of leaving
    // each half empty.
    if (at.chunk == chunks_.size() - 1 && at.slot == MAX_SLOTS) {
        chunks_.emplace_back(new Chunk);
        at = {chunks_.size() - 1, 0, false};
    }
    Chunk& chunk = writable(at.chunk);
    const Slot slot{keepKey(chunk, key), keepValue(chunk, value)};
    // Only the slot is put in order; the characters and held values lie in the order in which they
    // were added.
    chunk.slots.insert(chunk.slots.begin() + static_cast<std::ptrdiff_t>(at.slot), slot);
    ++size_;
    objects_ += value.isObject() ? 1 : 0;
    balance(at.chunk);
}

bool ValueMap::remove(QStringView key) {
    const Location at = locate(key);
    if (!at.found)
        return false;
    Chunk& chunk = writable(at.chunk);
    objects_ -= isObjectAt(chunk, chunk.slots[at.slot].value) ? 1 : 0;
    // Key and value are released while the slot still says where they are; erasing it first would
    // lose both places.
    release(chunk, chunk.slots[at.slot].key);
    release(chunk, chunk.slots[at.slot].value);
    chunk.slots.erase(chunk.slots.begin() + static_cast<std::ptrdiff_t>(at.slot));
    --size_;
    balance(at.chunk);
    return true;
}

void ValueMap::clear() {
    // Copies of the map hold their own references to the chunks and keep their entries.
    chunks_.clear();
    size_ = 0;
    objects_ = 0;
}

// Must follow each change to a chunk's slots or contents, with the index of that chunk. It may
// erase, replace or add chunks, so earlier locations and references into the row no longer hold.
void ValueMap::balance(std::size_t at) {
    const auto place = chunks_.begin() + static_cast<std::ptrdiff_t>(at);
    const Chunk& chunk = *chunks_[at];
    const std::size_t count = chunk.slots.size();
    if (count == 0) {
        chunks_.erase(place);
        return;
    }
    // A lone entry cannot be halved, whatever its size. 65 entries become 32 and 33.
    if (count > MAX_SLOTS || (count > 1 && chunk.bytes.size() > MAX_BYTES)) {
        // The upper half is made first, because assigning the lower one may free the chunk that
        // both are read from.
        auto second = remade(chunk, count / 2, count);
        chunks_[at] = remade(chunk, 0, count / 2);
        chunks_.insert(place + 1, std::move(second));
        return;
    }
    // The partner is the next chunk, or the previous one when this is the last. If the two are
    // left as they are, the checks for dead content below still apply.
    if (count < MIN_SLOTS && chunks_.size() > 1 && evenOut(at + 1 < chunks_.size() ? at : at - 1))
        return;
    // More than half must be dead: 10000 bytes are remade at 5001 dead ones, not at 5000. The same
    // goes for held values and long keys together, from 8 on, so that small chunks are not remade
    // over a few changes.
    const bool mostlyDeadBytes =
        chunk.bytes.size() >= MIN_REMADE_BYTES && chunk.deadBytes * 2 > chunk.bytes.size();
    const qsizetype held = std::ssize(chunk.held) + std::ssize(chunk.longKeys);
    const bool mostlyDeadHeld = held >= 8 && chunk.deadHeld * 2 > held;
    if (mostlyDeadBytes || mostlyDeadHeld)
        chunks_[at] = remade(chunk, 0, count);
}

bool ValueMap::evenOut(std::size_t first) {
    const Chunk& left = *chunks_[first];
    const Chunk& right = *chunks_[first + 1];
    const std::size_t count = left.slots.size() + right.slots.size();
    if (count <= MAX_SLOTS / 2) {
        // Entries so large that together they would split again stay apart, or each change would copy both.
        if (liveBytes(left) + liveBytes(right) > MAX_BYTES)
            return false;
        // The joined chunk is finished before the row changes, since the assignment may free
        // `left` and the erasure `right`.
        auto joined = remade(left, 0, left.slots.size());
        copySlots(right, 0, right.slots.size(), *joined);
        chunks_[first] = std::move(joined);
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first) + 1);
        return true;
    }
    // Half of the pair each, so that both hold more than the fewest for a while.
    const std::size_t half = count / 2;
    const std::size_t leftCount = left.slots.size();
    QExplicitlySharedDataPointer<Chunk> firstHalf;
    QExplicitlySharedDataPointer<Chunk> secondHalf;
    // Chunks of 40 and 10 share at 25: the left keeps 25, and its other 15 go before the right's
    // 10. With 10 and 40, the left takes the right's first 15 instead.
    if (half <= leftCount) {
        firstHalf = remade(left, 0, half);
        secondHalf = remade(left, half, leftCount);
        copySlots(right, 0, right.slots.size(), *secondHalf);
    } else {
        firstHalf = remade(left, 0, leftCount);
        copySlots(right, 0, half - leftCount, *firstHalf);
        secondHalf = remade(right, half - leftCount, right.slots.size());
    }
    // Both halves are complete by now, so the old chunks may go.
    chunks_[first] = std::move(firstHalf);
    chunks_[first + 1] = std::move(secondHalf);
    return true;
}

QStringList ValueMap::keys() const {
    QStringList keys;
    keys.reserve(size_);
    for (const auto& chunk : chunks_) {
        for (const Slot& slot : chunk->slots)
            keys.push_back(keyAt(*chunk, slot.key));
    }
    return keys;
}

QList<Value> ValueMap::values() const {
    QList<Value> values;
    values.reserve(size_);
    for (const Value& value : *this)
        values.push_back(value);
    return values;
}

bool ValueMap::operator==(const ValueMap& other) const {
    if (size_ != other.size_)
        return false;
    // Equal maps may be cut into chunks differently, depending on how they were filled, so entries
    // are compared in order and not chunk by chunk. The sizes are equal, so `theirs` cannot run
    // out before `mine`.
    for (auto mine = begin(), theirs = other.begin(); mine != end(); ++mine, ++theirs) {
        if (mine.key() != theirs.key() || mine.value() != theirs.value())
            return false;
    }
    return true;
}

// Reads through the map at each call, so the map must outlive the iterator and stay unchanged
// meanwhile.
QString ValueMap::const_iterator::key() const {
    const Chunk& chunk = *map_->chunks_[chunk_];
    return keyAt(chunk, chunk.slots[slot_].key);
}

Value ValueMap::const_iterator::value() const {
    const Chunk& chunk = *map_->chunks_[chunk_];
    return valueAt(chunk, chunk.slots[slot_].value);
}

ValueMap::const_iterator& ValueMap::const_iterator::operator++() {
    // Stepping off the last slot of the last chunk gives the chunk count and slot 0, which is
    // exactly `end()`. An empty chunk would break this, as slot 0 would be read from it.
    if (++slot_ == map_->chunks_[chunk_]->slots.size()) {
        ++chunk_;
        slot_ = 0;
    }
    return *this;
}

} // namespace rt
