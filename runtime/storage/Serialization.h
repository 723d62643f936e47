#pragma once

#include "runtime/core/Value.h"

#include <memory>

/// Values as bytes. Flags, numbers, texts, bytes, dates, dictionaries and lists survive; any other object
/// becomes nothing. Data that contains itself, and bytes that are no value, throw an Error.
namespace rt {

QByteArray serialize(const Value& value);
Value deserialize(QByteArrayView bytes);

inline Value deepCopy(const Value& value) {
    return deserialize(serialize(value));
}

/// A value as it stands, which another thread may serialise while this one goes on changing the original.
/// A dictionary without objects shares its entries with the original, which copies a few dozen of them at
/// its first change of each; lists and dictionaries that hold objects are copied, but not the texts, bytes
/// and dates in them, whose counts of references any thread may change. Data that contains itself throws an
/// Error, as it does in `serialize`.
class FrozenValue {
public:
    explicit FrozenValue(const Value& value);

    struct Node;

private:
    friend QByteArray serialize(const FrozenValue& value);

    std::shared_ptr<const Node> root_;
};

/// The same bytes as the original's when it was frozen. Safe on any thread.
QByteArray serialize(const FrozenValue& value);

} // namespace rt
