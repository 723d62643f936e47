#pragma once

#include "runtime/core/Dictionary.h"
#include "runtime/core/List.h"

namespace rt {

/// Remembers the state of a dictionary and of all that is nested in it. Checking it costs one step for each
/// dictionary, however many entries that has.
class Fingerprint {
public:
    Fingerprint() = default;
    /// The data must not contain itself.
    explicit Fingerprint(const Ref<Dictionary>& root) { add(root); }

    bool hasChanged() const;
    /// True when one of the dictionaries or lists is held by more than its parent.
    bool isHeldElsewhere() const;

private:
    void add(const Value& value);

    std::vector<std::pair<Weak<Dictionary>, quint64>> dictionaries_;
    std::vector<std::pair<Weak<List>, std::vector<Value>>> lists_;
};

} // namespace rt
