/*
 * Lets FormFields pass as a Value in the shape of a Dictionary, with one entry for each field.
 */
#pragma once

#include "runtime/core/Convert.h"
#include "runtime/core/Dictionary.h"
#include "runtime/net/FormFields.h"

namespace rt {

/// As a Dictionary, which keeps the fields but not their order.
template <>
struct Convert<FormFields> {
    static constexpr const char* typeName = "Object";

    static Value wrap(const FormFields& fields) {
        const Ref<Dictionary> dictionary = Dictionary::create();
        for (const auto& [name, value] : fields)
            dictionary->insert(name, value);
        return dictionary;
    }

    // Values come back as text whatever they were in the dictionary, because set stores their
    // toString; the number 0.25 returns as a string.
    static FormFields unwrap(const Value& value) {
        const Dictionary& dictionary = fromValue<Dictionary&>(value);
        FormFields fields;
        for (const QString& name : dictionary.keys())
            fields.set(name, dictionary.value(name));
        return fields;
    }
};

} // namespace rt
