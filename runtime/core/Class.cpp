/*
 * Creates and tests instances and reaches static members by name, all from the shared ClassInfo.
 * An unknown static name comes back as an empty result or false, while a known one that forbids
 * the access throws from Member.
 */
#include "runtime/core/Class.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
const auto registration = defineClass<Class, Object>(runtimeUnit, "Class");
}

Ref<Object> Class::instantiate(const Arguments& arguments) const {
    if (!info_->construct)
        throw Error("TypeError", errors::notConstructible, format("{} cannot be constructed.", info_->name));
    return info_->construct(domain(), arguments);
}

bool Class::isInstance(const Value& value) const {
    // The first test guards the dereference in the second.
    return value.isObject() && value.toObject()->classInfo().derivesFrom(*info_);
}

QString Class::toString() const {
    return format("[class {}]", info_->shortName());
}

std::optional<Value> Class::dynamicMember(const QString& name) {
    // Looks in this class's own table only; static members of base classes are not found.
    const Member* member = info_->staticMembers.find(name);
    return member ? std::optional(member->readFrom(*this)) : std::nullopt;
}

bool Class::setDynamicMember(const QString& name, const Value& value) {
    const Member* member = info_->staticMembers.find(name);
    if (member)
        member->writeTo(*this, value);
    return member != nullptr;
}

} // namespace rt
