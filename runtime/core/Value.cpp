/*
 * Reads one variant as whichever type is asked for, and passes access by name on to the object
 * inside. The conversions to flag, number and text call one another, but each answers its own kind
 * directly, which keeps them from going round in circles. Bytes, dates and objects are merely
 * taken out, never converted to.
 */
#include "runtime/core/Value.h"

#include "runtime/core/Error.h"
#include "runtime/core/Object.h"

#include <cmath>

namespace rt {

bool Value::toBool() const {
    if (isBool())
        return std::get<bool>(data_);
    if (const auto* number = std::get_if<double>(&data_))
        return *number != 0 && !std::isnan(*number);
    if (const auto* text = std::get_if<QString>(&data_))
        return !text->isEmpty();
    // Bytes, dates and objects are true even when empty or invalid.
    return !isNull();
}

double Value::toNumber() const {
    if (isNumber())
        return std::get<double>(data_);
    if (isNull() || isBool())
        return toBool() ? 1 : 0;
    if (isDate())
        return static_cast<double>(toDate().toMSecsSinceEpoch());
    // Texts, bytes and objects are left, and all go by way of their text.
    return rt::toNumber(toString());
}

QString Value::toString() const {
    if (isText())
        return std::get<QString>(data_);
    if (isNumber())
        return toText(toNumber());
    if (isBool())
        return toText(toBool());
    if (isBytes())
        return QString::fromUtf8(toBytes());
    if (isDate())
        return toDate().toString(Qt::ISODate);
    return isObject() ? toObject()->toString() : QString();
}

QByteArray Value::toBytes() const {
    return isBytes() ? std::get<QByteArray>(data_) : QByteArray();
}

QDateTime Value::toDate() const {
    return isDate() ? std::get<QDateTime>(data_) : QDateTime();
}

Ref<Object> Value::toObject() const {
    return isObject() ? std::get<Ref<Object>>(data_) : nullptr;
}

bool Value::has(const QString& name) const {
    return isObject() && toObject()->has(name);
}

Value Value::get(const QString& name) const {
    return objectWith(name)->get(name);
}

void Value::set(const QString& name, const Value& value) const {
    objectWith(name)->set(name, value);
}

Value Value::call(const QString& name, const Arguments& arguments) const {
    return objectWith(name)->call(name, arguments);
}

QString Value::typeName() const {
    // The order must follow the variant's alternatives, whose index picks the name. An object has
    // index 6, past the end of this table, so it is answered first.
    static constexpr const char* names[] = {"null", "Boolean", "Number", "String", "Bytes", "Date"};
    return isObject() ? toObject()->qualifiedClassName() : names[data_.index()];
}

bool Value::operator==(const Value& other) const {
    // The variant compares kinds before contents, so the number 1 differs from the text "1";
    // not-a-number is unequal even to itself.
    return data_ == other.data_;
}

Ref<Object> Value::objectWith(const QString& member) const {
    if (!isObject())
        throw Error("TypeError", errors::nullReference, format("Cannot reach {} of {}.", member, typeName()));
    // The returned Ref holds the object until the caller's access is over, even if that access
    // overwrites this value.
    return toObject();
}

} // namespace rt
