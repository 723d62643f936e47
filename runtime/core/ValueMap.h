#pragma once

#include "runtime/core/Value.h"

#include <QAnyStringView>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>
#include <QStringList>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace rt {

/// A map from texts to values in the order of QString's comparison, made for data of tens of thousands of
/// entries, such as a game's tables of files.
///
/// The entries lie in sorted chunks of a few dozen, which copies of the map share until one of them changes
/// a chunk: a copy costs a step for each chunk, not for each entry, and the first change after it copies one
/// chunk. So another thread may read a copy of a large map while this one goes on changing it. Keys and
/// texts of up to a few thousand characters are kept as their characters in the chunk's own bytes (one byte
/// each when they fit Latin-1), not as a text object each, so an entry costs little more than its characters.
/// What is read out is made anew: `value` and the iterators hand out values, not references into the map, and
/// a walk that changes the map must walk a copy.
class ValueMap {
    struct Chunk;

public:
    ValueMap() = default;
    /// A later entry of the same key replaces an earlier one.
    ValueMap(std::initializer_list<std::pair<QString, Value>> entries);

    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    bool contains(QStringView key) const;
    /// Null for a missing key.
    Value value(QStringView key) const;
    void insert(QStringView key, const Value& value);
    /// Whether there was such an entry.
    bool remove(QStringView key);
    void clear();

    /// Whether an entry holds an object, such as a nested dictionary: a walk for those may skip the rest.
    bool holdsObjects() const { return objects_ > 0; }
    /// For tests of the balancing.
    std::size_t chunkCount() const { return chunks_.size(); }

    QStringList keys() const;
    QList<Value> values() const;

    bool operator==(const ValueMap& other) const;

    /// A text of the map as it is kept: Latin-1 or UTF-16 characters. Valid while the map is not changed.
    struct TextView {
        QAnyStringView text;
        /// Set instead of `text` for a value that is not kept as characters.
        const Value* value = nullptr;
    };

    /// Calls `visit(QAnyStringView key, TextView value)` for each entry in order, without making any text.
    template <class Visit>
    void visitEntries(Visit&& visit) const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using reference = Value;
        using pointer = void;

        const_iterator() = default;

        QString key() const;
        Value value() const;
        Value operator*() const { return value(); }

        /// For `iterator->member()`.
        struct Arrow {
            Value held;
            const Value* operator->() const { return &held; }
        };
        Arrow operator->() const { return {value()}; }

        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        friend class ValueMap;
        const_iterator(const ValueMap* map, std::size_t chunk, std::size_t slot)
            : map_(map), chunk_(chunk), slot_(slot) {}

        const ValueMap* map_ = nullptr;
        std::size_t chunk_ = 0;
        std::size_t slot_ = 0;
    };
    using iterator = const_iterator;

    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, chunks_.size(), 0}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_iterator constFind(QStringView key) const;

    /// Walks the entries as pairs of key and value.
    class KeyValueRange {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::pair<QString, Value>;
            using difference_type = std::ptrdiff_t;
            using reference = value_type;
            using pointer = void;

            iterator() = default;
            explicit iterator(const_iterator at) : at_(at) {}
            value_type operator*() const { return {at_.key(), at_.value()}; }
            iterator& operator++() {
                ++at_;
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++at_;
                return before;
            }
            bool operator==(const iterator& other) const = default;

        private:
            const_iterator at_;
        };

        explicit KeyValueRange(const ValueMap& map) : map_(&map) {}
        iterator begin() const { return iterator(map_->begin()); }
        iterator end() const { return iterator(map_->end()); }

    private:
        const ValueMap* map_;
    };
    KeyValueRange asKeyValueRange() const { return KeyValueRange(*this); }

private:
    /// Where a key or a value is: characters in the chunk's bytes, a value of the chunk's `held`, or a long
    /// key of its `longKeys`.
    struct Place {
        enum Form : quint32 { Latin1, Utf16, Held, Own };
        quint32 at = 0;
        quint32 units : 30 = 0;
        quint32 form : 2 = Held;
    };
    struct Slot {
        Place key;
        Place value;
    };

    struct Location {
        std::size_t chunk = 0;
        std::size_t slot = 0;
        bool found = false;
    };

    static QAnyStringView textAt(const Chunk& chunk, Place place);
    static QString keyAt(const Chunk& chunk, Place place);
    static Value valueAt(const Chunk& chunk, Place place);
    static int compare(QStringView key, const Chunk& chunk, Place place);
    static Place keepKey(Chunk& chunk, QStringView key);
    static Place keepText(Chunk& chunk, QStringView text);
    static Place copyText(const Chunk& from, Place place, Chunk& into);
    static Place keepValue(Chunk& chunk, const Value& value);
    static void release(Chunk& chunk, Place place);
    static bool isObjectAt(const Chunk& chunk, Place place);
    /// A chunk of those slots of another, with only what they point to.
    static QExplicitlySharedDataPointer<Chunk> remade(const Chunk& from, std::size_t begin, std::size_t end);
    static void copySlots(const Chunk& from, std::size_t begin, std::size_t end, Chunk& into);

    /// Where the key is, or where it would go.
    Location locate(QStringView key) const;
    Chunk& writable(std::size_t chunk);
    /// Keeps every chunk between a few and a few dozen entries, and mostly made of what its slots point to.
    void balance(std::size_t chunk);
    /// Joins a chunk of few entries and the next, or shares their entries out between them; false when they
    /// are left as they are.
    bool evenOut(std::size_t first);

    std::vector<QExplicitlySharedDataPointer<Chunk>> chunks_;
    qsizetype size_ = 0;
    qsizetype objects_ = 0;
};

/// A chunk's entries are its slots, in order; its bytes hold the characters that the places point to.
struct ValueMap::Chunk : QSharedData {
    std::vector<Slot> slots;
    QByteArray bytes;
    std::vector<Value> held;
    std::vector<QString> longKeys;
    /// What slots no longer point to, of the bytes and of `held` and `longKeys`, so that the chunk is made
    /// again once they would be most of it.
    qsizetype deadBytes = 0;
    qsizetype deadHeld = 0;
};

template <class Visit>
void ValueMap::visitEntries(Visit&& visit) const {
    for (const auto& chunk : chunks_) {
        for (const Slot& slot : chunk->slots) {
            const TextView value = slot.value.form == Place::Held ? TextView{{}, &chunk->held[slot.value.at]}
                                                                  : TextView{textAt(*chunk, slot.value)};
            visit(textAt(*chunk, slot.key), value);
        }
    }
}

} // namespace rt
