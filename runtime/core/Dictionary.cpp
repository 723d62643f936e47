/*
 * Keeps entries in a map and counts changes in a revision. Access by member name goes through the
 * same map, so a write by name raises the revision just as insert does.
 */
#include "runtime/core/Dictionary.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
const auto registration = defineClass<Dictionary, Object>(runtimeUnit, "runtime.Dictionary").factory([] {
    return Dictionary::create();
});
}

Ref<Dictionary> Dictionary::create(Entries entries) {
    return Ref<Dictionary>::adopt(new Dictionary(std::move(entries)));
}

Dictionary::Dictionary(Entries entries) : Object(PlainData{}), entries_(std::move(entries)) {}

void Dictionary::insert(const QString& key, const Value& value) {
    entries_.insert(key, value);
    ++revision_;
}

// Removing an absent key leaves the revision alone, while insert and clear raise it even if the
// content stays the same.
void Dictionary::remove(const QString& key) {
    if (entries_.remove(key))
        ++revision_;
}

void Dictionary::clear() {
    entries_.clear();
    ++revision_;
}

// A key that holds a null value still yields a Value; only a missing key yields nullopt.
std::optional<Value> Dictionary::dynamicMember(const QString& name) {
    const auto entry = entries_.constFind(name);
    return entry != entries_.end() ? std::optional(entry.value()) : std::nullopt;
}

bool Dictionary::setDynamicMember(const QString& name, const Value& value) {
    insert(name, value);
    return true;
}

} // namespace rt
