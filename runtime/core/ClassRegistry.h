#pragma once

#include "runtime/core/ClassInfo.h"

#include <typeindex>
#include <unordered_map>

namespace rt {

/// Every class that is linked into the program, as `defineClass` entered it before `main` began. A domain
/// knows none of them until a movie defines their code unit in it.
class ClassRegistry {
public:
    using InstanceTest = bool (*)(const Object*);

    static ClassRegistry& instance();

    void add(std::type_index type, std::shared_ptr<const ClassInfo> info, InstanceTest isInstance);

    /// Stops the program for a type that was never defined: that is a mistake in the source.
    const ClassInfo& classOf(std::type_index type) const;
    /// The most derived defined class that the object is an instance of.
    const ClassInfo& classOf(const Object& object);
    /// Empty for a unit that is not linked in.
    std::vector<std::shared_ptr<const ClassInfo>> classesOfUnit(const QString& unit) const;

private:
    struct Entry {
        std::shared_ptr<const ClassInfo> info;
        InstanceTest isInstance;
    };

    std::unordered_map<std::type_index, Entry> entries_;
    std::unordered_map<std::type_index, const ClassInfo*> nearest_;
};

template <class T>
const ClassInfo& classInfoOf() {
    static const ClassInfo& info = ClassRegistry::instance().classOf(typeid(T));
    return info;
}

} // namespace rt
