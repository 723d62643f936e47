#pragma once

#include <QString>

#include <concepts>
#include <span>
#include <type_traits>

/// The one set of conversions between numbers and texts. None of them depends on the locale.
namespace rt {

/// Cut towards zero and wrapped to 32 bits; not-a-number and the infinities give 0.
int toInt(double number);
unsigned toUint(double number);

/// The nearest whole number, halves going up (10.5 gives 11, -2.5 gives -2); otherwise as toInt.
int roundToInt(double number);

/// A decimal number or "0x" and hexadecimal digits, white space around it ignored. The empty text is 0, and
/// anything else not-a-number.
double toNumber(QStringView text);

/// With exactly so many decimals, halves going up.
QString toFixed(double number, int decimals);

/// The shortest text that reads back as the same number: "3", "0.25", "NaN", "Infinity".
QString toText(double number);

template <std::integral T>
QString toText(T number) {
    if constexpr (std::same_as<T, bool>)
        return number ? QStringLiteral("true") : QStringLiteral("false");
    else
        return QString::number(number);
}

inline QString toText(const QString& text) {
    return text;
}

inline QString toText(const char* text) {
    return QString::fromUtf8(text);
}

/// Specialise with `static constexpr std::array names{"first", "second"}`, in the order of the enumerators,
/// to let an enum be printed, and read and written by name.
template <class Enum>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumNames<T>::names;
};

template <NamedEnum Enum>
QString toText(Enum value) {
    return QString::fromUtf8(EnumNames<Enum>::names.at(static_cast<std::size_t>(value)));
}

namespace detail {
QString fillPattern(const QString& pattern, std::span<const QString> values);
}

/// Replaces each "{}" of the pattern with the next value's text. What is filled in is never searched again.
template <class First, class... Rest>
QString format(const QString& pattern, const First& first, const Rest&... rest) {
    const QString values[] = {toText(first), toText(rest)...};
    return detail::fillPattern(pattern, values);
}

} // namespace rt
