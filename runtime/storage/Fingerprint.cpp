#include "runtime/storage/Fingerprint.h"

#include <algorithm>

namespace rt {

void Fingerprint::add(const Value& value) {
    if (const auto dictionary = value.as<Dictionary>()) {
        dictionaries_.emplace_back(dictionary, dictionary->revision());
        // A game's large index holds only texts, and its walk would cost a step for each.
        if (!dictionary->holdsObjects())
            return;
        dictionary->entries().visitEntries([this](QAnyStringView, const ValueMap::TextView& item) {
            if (item.value && item.value->isObject())
                add(*item.value);
        });
    } else if (const auto list = value.as<List>()) {
        // A list keeps no revision, so its items are remembered.
        lists_.emplace_back(list, list->items());
        for (const Value& item : list->items())
            add(item);
    }
}

bool Fingerprint::hasChanged() const {
    const auto isRevised = [](const auto& seen) {
        return !seen.first || seen.first->revision() != seen.second;
    };
    const auto isEdited = [](const auto& seen) { return !seen.first || seen.first->items() != seen.second; };
    return std::ranges::any_of(dictionaries_, isRevised) || std::ranges::any_of(lists_, isEdited);
}

bool Fingerprint::isHeldElsewhere() const {
    const auto isShared = [](const auto& seen) { return seen.first && !seen.first.get()->hasOneReference(); };
    return std::ranges::any_of(dictionaries_, isShared) || std::ranges::any_of(lists_, isShared);
}

} // namespace rt
