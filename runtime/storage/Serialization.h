#pragma once

#include "runtime/core/Value.h"

/// Values as bytes. Flags, numbers, texts, bytes, dates, dictionaries and lists survive; any other object
/// becomes nothing. Data that contains itself, and bytes that are no value, throw an Error.
namespace rt {

QByteArray serialize(const Value& value);
Value deserialize(QByteArrayView bytes);

inline Value deepCopy(const Value& value) {
    return deserialize(serialize(value));
}

} // namespace rt
