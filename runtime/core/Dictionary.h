#pragma once

#include "runtime/core/Object.h"

#include "runtime/core/ValueMap.h"

namespace rt {

/// A live map from texts to values. Its entries are also its members by name. It is plain data: it belongs
/// to no domain, so it can be stored and outlive the game that made it.
class Dictionary final : public Object {
public:
    using Entries = ValueMap;

    static Ref<Dictionary> create(Entries entries = {});

    /// Null for a missing key.
    Value value(const QString& key) const { return entries_.value(key); }
    bool contains(const QString& key) const { return entries_.contains(key); }
    void insert(const QString& key, const Value& value);
    void remove(const QString& key);
    void clear();

    int size() const { return static_cast<int>(entries_.size()); }
    /// Sorted, and a snapshot: the map may be changed while they are walked.
    QStringList keys() const { return entries_.keys(); }
    /// A copy costs a step for each few dozen entries, and another thread may read it.
    const Entries& entries() const { return entries_; }
    /// Grows with every change, so that a store can tell cheaply whether there is anything to write.
    quint64 revision() const { return revision_; }
    /// Whether an entry holds an object, such as a nested dictionary: a walk for those may skip the rest.
    bool holdsObjects() const { return entries_.holdsObjects(); }

private:
    explicit Dictionary(Entries entries);

    std::optional<Value> dynamicMember(const QString& name) override;
    bool setDynamicMember(const QString& name, const Value& value) override;

    Entries entries_;
    quint64 revision_ = 0;
};

} // namespace rt
