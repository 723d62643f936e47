/*
 * Carries C++ values into the dynamic Value type and back, choosing a Convert specialisation at
 * compile time. `toValue` and `fromValue` are the entry points, and containers, optionals and
 * callbacks call them again for what they hold, so nested types work by themselves.
 * `callWithValues` builds on both to call a typed function with a list of Values. Null generally
 * stands for absence: it gives an empty sequence, reference, optional or callback, whereas a value
 * of the wrong kind throws.
 */
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Function.h"
#include "runtime/core/List.h"

#include <QPointF>
#include <QRectF>

namespace rt {

/// How a C++ type crosses to and from Value. Specialise it for further types, with `typeName`, `wrap` and
/// `unwrap`; `unwrap` throws through `throwWrongType` for a value that the type cannot take.
template <class T>
struct Convert;

// Being noreturn, it may end a function that has a result, as the enum's `unwrap` does.
[[noreturn]] void throwWrongType(const Value& value, const char* wanted);

template <class T>
Value toValue(T&& native) {
    // An object given by reference is passed on as a pointer to itself, not copied, and loses its
    // const, as Value takes a plain pointer. Arrays such as string literals go straight to Value,
    // because no Convert exists for array types.
    if constexpr (std::derived_from<std::remove_cvref_t<T>, Object>)
        return const_cast<std::remove_cvref_t<T>*>(&native);
    else if constexpr (std::is_array_v<std::remove_reference_t<T>>)
        return Value(native);
    else
        return Convert<std::remove_cvref_t<T>>::wrap(native);
}

/// `T` may also be a reference to an object, which must then be there and lives as long as the value.
template <class T>
decltype(auto) fromValue(const Value& value) {
    using Plain = std::remove_cvref_t<T>;
    // The Ref made here is gone on return, so the reference is good only while something else,
    // usually `value`, holds the object.
    if constexpr (std::derived_from<Plain, Object>)
        return *Convert<Ref<Plain>>::unwrap(value);
    else
        return Convert<Plain>::unwrap(value);
}

namespace detail {

/// For the types that a Value holds as they are.
template <class T, T (Value::*reader)() const>
struct ConvertDirectly {
    static Value wrap(const T& native) { return native; }
    static T unwrap(const Value& value) { return (value.*reader)(); }
};

// Shared by the containers that have `push_back` and `value_type`.
template <class Sequence>
struct ConvertSequence {
    static constexpr const char* typeName = "List";

    // Fills a new List, so later changes to the sequence do not show in it, nor the other way
    // round.
    static Value wrap(const Sequence& sequence) {
        const Ref<List> list = List::create();
        for (const auto& item : sequence)
            list->items().push_back(toValue(item));
        return list;
    }

    // Null gives an empty sequence. Each item is converted on its own, so a single unsuitable item
    // makes the whole conversion throw.
    static Sequence unwrap(const Value& value) {
        Sequence sequence;
        if (const Ref<List> list = value.as<List>()) {
            for (const Value& item : list->items())
                sequence.push_back(fromValue<typename Sequence::value_type>(item));
        } else if (!value.isNull()) {
            throwWrongType(value, typeName);
        }
        return sequence;
    }
};

const Value& argumentAt(const Arguments& arguments, std::size_t index);

/// Calls `function(leading..., arguments converted to Parameters...)`. Missing arguments count as null.
template <class... Parameters, class Callable, class... Leading>
Value callWithValues(const Callable& function, const Arguments& arguments, Leading&... leading) {
    // Called on the spot, only to get a pack of indexes that runs alongside Parameters. With the
    // parameters int and QString and one argument, index 1 lies beyond the list and the text is
    // converted from null. Surplus arguments are ignored.
    return [&]<std::size_t... index>(std::index_sequence<index...>)->Value {
        const auto call = [&]() -> decltype(auto) {
            // The conversions may run in any order, so none may depend on another. If one throws,
            // the function is not called.
            return std::invoke(function, leading..., fromValue<Parameters>(argumentAt(arguments, index))...);
        };
        // `decltype` only inspects the call without making it. A function without a result is then
        // run for its effect and answers null.
        if constexpr (std::is_void_v<decltype(call())>)
            return call(), Value();
        else
            return toValue(call());
    }
    (std::index_sequence_for<Parameters...>{});
}

} // namespace detail

template <>
struct Convert<Value> {
    static constexpr const char* typeName = "*";
    static Value wrap(const Value& value) { return value; }
    static Value unwrap(const Value& value) { return value; }
};

/// Style sheets give their arguments as texts, so the text "false" reads as false too.
template <>
struct Convert<bool> {
    static constexpr const char* typeName = "Boolean";
    static Value wrap(bool flag) { return flag; }
    static bool unwrap(const Value& value) { return value.toBool() && value != Value("false"); }
};

template <>
struct Convert<int> : detail::ConvertDirectly<int, &Value::toInt> {
    static constexpr const char* typeName = "int";
};

template <>
struct Convert<double> : detail::ConvertDirectly<double, &Value::toNumber> {
    static constexpr const char* typeName = "Number";
};

template <>
struct Convert<QString> : detail::ConvertDirectly<QString, &Value::toString> {
    static constexpr const char* typeName = "String";
};

template <>
struct Convert<QByteArray> : detail::ConvertDirectly<QByteArray, &Value::toBytes> {
    static constexpr const char* typeName = "Bytes";
};

template <>
struct Convert<QDateTime> : detail::ConvertDirectly<QDateTime, &Value::toDate> {
    static constexpr const char* typeName = "Date";
};

template <>
struct Convert<unsigned> {
    static constexpr const char* typeName = "uint";
    static Value wrap(unsigned number) { return number; }
    // Goes through Number and wraps: -1 becomes 4294967295.
    static unsigned unwrap(const Value& value) { return toUint(value.toNumber()); }
};

// Has no `unwrap`, so it serves for results but not for parameters. Without this specialisation
// the one for `T*` would be chosen and take the characters for an object.
template <>
struct Convert<const char*> {
    static constexpr const char* typeName = "String";
    static Value wrap(const char* text) { return text; }
};

/// As a "runtime.Point" object with `x` and `y`.
template <>
struct Convert<QPointF> {
    static constexpr const char* typeName = "Object";
    static Value wrap(QPointF point);
    static QPointF unwrap(const Value& value);
};

/// As a "runtime.Rectangle" object with `x`, `y`, `width` and `height`.
template <>
struct Convert<QRectF> {
    static constexpr const char* typeName = "Object";
    static Value wrap(const QRectF& rectangle);
    static QRectF unwrap(const Value& value);
};

// The position in `names` is taken as the enumerator's value, so enumerators must count up from 0
// without gaps. The text must match exactly, including its case.
template <NamedEnum Enum>
struct Convert<Enum> {
    static constexpr const char* typeName = "String";
    static Value wrap(Enum value) { return toText(value); }

    static Enum unwrap(const Value& value) {
        const auto& names = EnumNames<Enum>::names;
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (value.toString() == names[index])
                return static_cast<Enum>(index);
        }
        throwWrongType(value, "one of the accepted words");
    }
};

template <class T>
struct Convert<Ref<T>> {
    static constexpr const char* typeName = "Object";
    static Value wrap(const Ref<T>& object) { return object; }

    static Ref<T> unwrap(const Value& value) {
        Ref<T> object = value.as<T>();
        // `as` gives an empty reference both for null and for an object of another class; only the
        // latter is an error.
        if (!object && !value.isNull())
            throwWrongType(value, "an object of the declared class");
        return object;
    }
};

template <class T>
struct Convert<T*> {
    static constexpr const char* typeName = "Object";
    static Value wrap(T* object) { return object; }
    // The temporary Ref ends here, so the pointer does not keep the object alive. The value, or
    // another reference, must do so for as long as it is used.
    static T* unwrap(const Value& value) { return Convert<Ref<T>>::unwrap(value).get(); }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr const char* typeName = Convert<T>::typeName;
    static Value wrap(const std::optional<T>& maybe) { return maybe ? toValue(*maybe) : Value(); }

    static std::optional<T> unwrap(const Value& value) {
        // Null is settled before T is asked, so an optional reference comes back as nullopt and
        // not as an optional that holds an empty reference.
        return value.isNull() ? std::nullopt : std::optional<T>(fromValue<T>(value));
    }
};

template <class T>
struct Convert<std::vector<T>> : detail::ConvertSequence<std::vector<T>> {};

template <class T>
struct Convert<QList<T>> : detail::ConvertSequence<QList<T>> {};

template <class Result, class... Args>
struct Convert<Callback<Result(Args...)>> {
    using Native = Callback<Result(Args...)>;
    static constexpr const char* typeName = "Function";

    static Value wrap(const Native& callback) {
        if (!callback)
            return {};
        // Holds a copy of the callback, and with it the receiver, for as long as the Function
        // lives. Once the receiver's domain has closed, a call still returns normally, with a
        // default result.
        return Function::create([callback](const Arguments& arguments) {
            return detail::callWithValues<Args...>(callback, arguments);
        });
    }

    static Native unwrap(const Value& value) {
        // Throws for a value that is neither null nor a Function.
        Function* function = fromValue<Function*>(value);
        if (!function)
            return {};
        // The Function is itself the receiver, so the Callback keeps it alive and the plain
        // pointer in the lambda stays valid. As a lambda has no method key, unwrapping the same
        // Function twice gives callbacks that do not compare equal; only copies of one do.
        return {function, [function](Args... args) {
                    // The result is dropped when the signature returns nothing; otherwise it is
                    // converted and may throw for a wrong type.
                    [[maybe_unused]] const Value result = function->invoke({toValue(args)...});
                    if constexpr (!std::is_void_v<Result>)
                        return fromValue<Result>(result);
                }};
    }
};

} // namespace rt
