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

Dictionary::Dictionary(Entries entries) : Object(PlainData{}), entries_(std::move(entries)) {
    for (const Value& value : std::as_const(entries_))
        objects_ += value.isObject() ? 1 : 0;
}

void Dictionary::insert(const QString& key, const Value& value) {
    if (const auto entry = entries_.find(key); entry != entries_.end()) {
        objects_ -= entry->isObject() ? 1 : 0;
        *entry = value;
    } else {
        entries_.insert(key, value);
    }
    objects_ += value.isObject() ? 1 : 0;
    ++revision_;
}

void Dictionary::remove(const QString& key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end())
        return;
    objects_ -= entry->isObject() ? 1 : 0;
    entries_.erase(entry);
    ++revision_;
}

void Dictionary::clear() {
    entries_.clear();
    objects_ = 0;
    ++revision_;
}

std::optional<Value> Dictionary::dynamicMember(const QString& name) {
    return contains(name) ? std::optional(value(name)) : std::nullopt;
}

bool Dictionary::setDynamicMember(const QString& name, const Value& value) {
    insert(name, value);
    return true;
}

} // namespace rt
