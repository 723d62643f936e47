#pragma once

#include "runtime/core/Ref.h"

#include <algorithm>
#include <map>
#include <vector>

namespace rt {

/// A map whose keys are objects that it does not keep alive. An entry goes with its key, and a new object at
/// a dead key's address is never mistaken for it.
template <class Key, class Mapped>
class WeakMap {
public:
    Mapped& operator[](Key& key) {
        if (entries_.size() >= nextPurge_)
            purge();
        Entry& entry = entries_[serialOf(key)];
        entry.key = &key;
        return entry.value;
    }

    Mapped* find(Key& key) {
        const auto found = entries_.find(serialOf(key));
        return found == entries_.end() ? nullptr : &found->second.value;
    }

    bool contains(Key& key) const { return entries_.contains(serialOf(key)); }
    void remove(Key& key) { entries_.erase(serialOf(key)); }
    void clear() { entries_.clear(); }
    int size() const { return static_cast<int>(keys().size()); }

    /// The living keys, as a snapshot: the map may be changed while they are walked.
    std::vector<Ref<Key>> keys() const {
        std::vector<Ref<Key>> living;
        for (const auto& [serial, entry] : entries_) {
            if (entry.key)
                living.push_back(entry.key.lock());
        }
        return living;
    }

private:
    struct Entry {
        Weak<Key> key;
        Mapped value{};
    };

    static constexpr std::size_t smallestPurge = 32;

    static std::uint64_t serialOf(Key& key) { return detail::counterOf(&key)->weakAnchor()->serial; }

    void purge() {
        std::erase_if(entries_, [](const auto& item) { return !item.second.key; });
        nextPurge_ = std::max(smallestPurge, entries_.size() * 2);
    }

    std::map<std::uint64_t, Entry> entries_;
    std::size_t nextPurge_ = smallestPurge;
};

} // namespace rt
