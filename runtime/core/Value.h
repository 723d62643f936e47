#pragma once

#include "runtime/core/Conversions.h"
#include "runtime/core/Ref.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>
#include <vector>

namespace rt {

class Object;
class Value;

using Arguments = std::vector<Value>;

/// The one dynamic type: nothing, a flag, a number, a text, bytes, a date or an object. Whatever is reached
/// by name goes in and out as a Value; Convert.h maps other C++ types onto it.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(QByteArray bytes) : data_(std::move(bytes)) {}
    Value(QDateTime date) : data_(std::move(date)) {}

    template <class T>
    requires std::is_arithmetic_v<T> Value(T number) {
        if constexpr (std::same_as<T, bool>)
            data_ = number;
        else
            data_ = static_cast<double>(number);
    }

    template <class T>
    Value(const Ref<T>& object) {
        if (object)
            data_ = object.template as<Object>();
    }

    template <class T>
    requires std::is_polymorphic_v<T> Value(T* object) : Value(Ref<T>(object)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isNumber() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<QString>(data_); }
    bool isBytes() const { return std::holds_alternative<QByteArray>(data_); }
    bool isDate() const { return std::holds_alternative<QDateTime>(data_); }
    bool isObject() const { return std::holds_alternative<Ref<Object>>(data_); }

    /// False for nothing, false, 0, not-a-number and the empty text.
    bool toBool() const;
    double toNumber() const;
    int toInt() const { return rt::toInt(toNumber()); }
    /// Nothing reads as the empty text.
    QString toString() const;
    /// Empty unless the value is bytes.
    QByteArray toBytes() const;
    /// Invalid unless the value is a date.
    QDateTime toDate() const;
    /// Empty unless the value is an object.
    Ref<Object> toObject() const;

    /// The object as a `T`; empty when the value is anything else.
    template <class T>
    Ref<T> as() const {
        return toObject().template as<T>();
    }

    /// The object's members by name, as in Object. On a value that is no object `has` is false and the
    /// others throw an Error.
    bool has(const QString& name) const;
    Value get(const QString& name) const;
    void set(const QString& name, const Value& value) const;
    Value call(const QString& name, const Arguments& arguments = {}) const;

    /// The object's qualified class name, or "null", "Boolean", "Number", "String", "Bytes" or "Date".
    QString typeName() const;

    /// Objects are equal when they are the same object; values of different kinds never are.
    bool operator==(const Value& other) const;

private:
    Ref<Object> objectWith(const QString& member) const;

    std::variant<std::monostate, bool, double, QString, QByteArray, QDateTime, Ref<Object>> data_;
};

template <std::same_as<Value> T>
QString toText(const T& value) {
    return value.toString();
}

} // namespace rt
