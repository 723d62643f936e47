/*
 * Converts between numbers and texts and wraps numbers to 32 bits. The integer conversions all go
 * through `toUint`, and `format` does its filling in `fillPattern`.
 */
#include "runtime/core/Conversions.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace rt {

namespace {

// Sums in a double, so that long digit strings lose precision instead of overflowing. The caller's
// pattern has already checked the digits.
double hexadecimalValue(QStringView digits) {
    double value = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        value = value * 16 + digits.mid(i, 1).toInt(nullptr, 16);
    return value;
}

} // namespace

unsigned toUint(double number) {
    constexpr double wrap = 4294967296.0;
    if (!std::isfinite(number))
        return 0;
    // `fmod` comes first because casting a double outside the range of qint64 is undefined. It
    // keeps the sign: -1.5 is cut to -1 and wraps to 4294967295.
    return static_cast<unsigned>(static_cast<qint64>(std::fmod(number, wrap)));
}

int toInt(double number) {
    return static_cast<int>(toUint(number));
}

int roundToInt(double number) {
    return toInt(std::floor(number + 0.5));
}

double toNumber(QStringView text) {
    static const QRegularExpression decimal(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)");
    static const QRegularExpression hexadecimal(R"(\A([+-]?)0[xX]([0-9a-fA-F]+)\z)");

    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return 0;
    if (decimal.match(trimmed).hasMatch())
        return trimmed.toDouble();
    if (const auto match = hexadecimal.match(trimmed); match.hasMatch())
        return (match.capturedView(1) == u"-" ? -1 : 1) * hexadecimalValue(match.capturedView(2));
    return std::numeric_limits<double>::quiet_NaN();
}

QString toFixed(double number, int decimals) {
    if (!std::isfinite(number))
        return toText(number);
    const double scale = std::pow(10.0, decimals);
    // 0.125 with two decimals becomes floor(13.0) / 100, "0.13"; -0.125 becomes floor(-12.0) /
    // 100, "-0.12".
    return QString::number(std::floor(number * scale + 0.5) / scale, 'f', decimals);
}

QString toText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise print with a sign.
    if (number == 0)
        return "0";
    const double size = std::abs(number);
    return QString::number(number, size >= 1e-6 && size < 1e21 ? 'f' : 'e', QLocale::FloatingPointShortest);
}

QString detail::fillPattern(const QString& pattern, std::span<const QString> values) {
    QString result;
    qsizetype done = 0;
    for (const QString& value : values) {
        const qsizetype gap = pattern.indexOf(u"{}", done);
        Q_ASSERT_X(gap >= 0, "format", "more values than gaps");
        if (gap < 0)
            break;
        result += QStringView(pattern).mid(done, gap - done);
        result += value;
        // Searching goes on behind the gap in the pattern, not in the result, so a value that
        // contains "{}" stays as it is. Gaps without a value remain in the text.
        done = gap + 2;
    }
    result += QStringView(pattern).mid(done);
    return result;
}

} // namespace rt
