/*
 * Maps C++ types to their ClassInfo, and objects to the nearest class that was defined for them.
 * The answer for an object is kept by its dynamic type and not worked out again, so classes must
 * be added before objects are looked up.
 */
#include "runtime/core/ClassRegistry.h"

#include "runtime/core/Object.h"

namespace rt {

ClassRegistry& ClassRegistry::instance() {
    // Built on first use, so that registrations from static initialisers of other source files
    // find it ready.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(std::type_index type, std::shared_ptr<const ClassInfo> info,
                        InstanceTest isInstance) {
    if (!entries_.emplace(type, Entry{std::move(info), isInstance}).second)
        qFatal("%s is defined twice.", type.name());
}

const ClassInfo& ClassRegistry::classOf(std::type_index type) const {
    const auto found = entries_.find(type);
    if (found == entries_.end())
        qFatal("%s was never given to defineClass.", type.name());
    return *found->second.info;
}

const ClassInfo& ClassRegistry::classOf(const Object& object) {
    const ClassInfo*& nearest = nearest_[typeid(object)];
    if (nearest)
        return *nearest;
    for (const auto& [type, entry] : entries_) {
        // Entries come in no set order, so a match replaces the current one only if it derives
        // from it. Whether Object or its subclass Class is met first, a Class object ends with
        // Class. At least one entry must match, as the result is dereferenced.
        if (entry.isInstance(&object) && (!nearest || entry.info->derivesFrom(*nearest)))
            nearest = entry.info.get();
    }
    return *nearest;
}

std::vector<std::shared_ptr<const ClassInfo>> ClassRegistry::classesOfUnit(const QString& unit) const {
    std::vector<std::shared_ptr<const ClassInfo>> classes;
    for (const auto& [type, entry] : entries_) {
        if (entry.info->unit == unit)
            classes.push_back(entry.info);
    }
    return classes;
}

} // namespace rt
