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

void Dictionary::insert(const QString& key, const Value& value) {
    entries_.insert(key, value);
    ++revision_;
}

void Dictionary::remove(const QString& key) {
    revision_ += entries_.remove(key);
}

void Dictionary::clear() {
    entries_.clear();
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
