// The class by name, and its comparisons and encodings. The other members are in StringUtils*.cpp.

#include "framework/utils/StringUtils.h"

#include "framework/CodeUnit.h"
#include "runtime/codec/Charset.h"
#include "runtime/core/DefineClass.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace framework {

namespace {

/// Lets a caller by name leave out the last argument.
template <class Result, class Second, class Last, class Default>
auto withDefault(Result (*function)(const QString&, Second, Last), Default fallback) {
    return [=](const QString& text, Second second, std::optional<std::remove_cvref_t<Last>> last) {
        return function(text, second, last.value_or(fallback));
    };
}

rt::Value supplantFunction() {
    return rt::Function::create([](const rt::Arguments& arguments) -> rt::Value {
        if (arguments.empty())
            return "";
        return StringUtils::supplant(arguments.front().toString(), {arguments.begin() + 1, arguments.end()});
    });
}

const auto registration =
    rt::defineClass<StringUtils>(codeUnit, "com.fennick.utils.StringUtils")
        .constant("BASE64", StringUtils::BASE64)
        .staticMethod("afterFirst", &StringUtils::afterFirst)
        .staticMethod("afterLast", &StringUtils::afterLast)
        .staticMethod("beforeFirst", &StringUtils::beforeFirst)
        .staticMethod("beforeLast", &StringUtils::beforeLast)
        .staticMethod("between", &StringUtils::between)
        .staticMethod("contains", &StringUtils::contains)
        .staticMethod("beginsWith", &StringUtils::beginsWith)
        .staticMethod("endsWith", &StringUtils::endsWith)
        .staticMethod("countOf", withDefault(&StringUtils::countOf, true))
        .staticMethod("remove", withDefault(&StringUtils::remove, true))
        .staticMethod("block", withDefault(&StringUtils::block, StringUtils::defaultBlockDelimiter))
        .staticMethod("trim", &StringUtils::trim)
        .staticMethod("trimLeft", &StringUtils::trimLeft)
        .staticMethod("trimRight", &StringUtils::trimRight)
        .staticMethod("trimAll", &StringUtils::trimAll)
        .staticMethod("removeExtraWhitespace", &StringUtils::removeExtraWhitespace)
        .staticMethod("hasText", &StringUtils::hasText)
        .staticMethod("isEmpty", &StringUtils::isEmpty)
        .staticMethod("isNullOrEmpty", &StringUtils::isNullOrEmpty)
        .staticMethod("ljust", withDefault(&StringUtils::ljust, StringUtils::defaultPad))
        .staticMethod("rjust", withDefault(&StringUtils::rjust, StringUtils::defaultPad))
        .staticMethod("center", withDefault(&StringUtils::center, StringUtils::defaultPad))
        .staticMethod("padLeft", &StringUtils::padLeft)
        .staticMethod("padRight", &StringUtils::padRight)
        .staticMethod("repeat",
                      [](const QString& text, std::optional<int> count) {
                          return StringUtils::repeat(text, count.value_or(1));
                      })
        .staticMethod("truncate", withDefault(&StringUtils::truncate, StringUtils::defaultSuffix))
        .staticMethod("substr", &StringUtils::substr)
        .staticMethod("capitalize",
                      [](const QString& text, const rt::Value& allWords) {
                          return StringUtils::capitalize(text, allWords == rt::Value(true));
                      })
        .staticMethod("properCase", &StringUtils::properCase)
        .staticMethod("swapCase", &StringUtils::swapCase)
        .staticMethod("reverse", &StringUtils::reverse)
        .staticMethod("reverseWords", &StringUtils::reverseWords)
        .staticMethod("wordCount", &StringUtils::wordCount)
        .staticMethod("stripTags", &StringUtils::stripTags)
        .staticMethod("quote", &StringUtils::quote)
        .staticProperty("supplant", &supplantFunction)
        .staticMethod("editDistance", &StringUtils::editDistance)
        .staticMethod("similarity", &StringUtils::similarity)
        .staticMethod("isNumeric", &StringUtils::isNumeric)
        .staticMethod("converBoolean", &StringUtils::converBoolean)
        .staticMethod("base64Encode", &StringUtils::base64Encode)
        .staticMethod("checkStringLength", &StringUtils::checkStringLength)
        .staticMethod("relativePath",
                      withDefault(&StringUtils::relativePath, StringUtils::defaultPathDelimiter))
        .staticMethod("substrLastFolder", &StringUtils::substrLastFolder)
        .staticMethod("substrMovieName", &StringUtils::substrMovieName)
        .staticMethod("substrBswfName", &StringUtils::substrBswfName);

} // namespace

int StringUtils::editDistance(const QString& source, const QString& target) {
    // Each row of the classic table needs only the one before it.
    std::vector<int> row(target.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar character : source) {
        int diagonal = row[0]++;
        for (qsizetype column = 0; column < target.size(); ++column) {
            const int substitution = diagonal + (character == target[column] ? 0 : 1);
            diagonal = row[column + 1];
            row[column + 1] = std::min({substitution, diagonal + 1, row[column] + 1});
        }
    }
    return row.back();
}

double StringUtils::similarity(const QString& source, const QString& target) {
    const auto longer = static_cast<double>(std::max(source.size(), target.size()));
    return longer == 0 ? 1 : 1 - editDistance(source, target) / longer;
}

bool StringUtils::isNumeric(const QString& text) {
    static const QRegularExpression number(R"(\A[-+]?\d*\.?\d+(?:[eE][-+]?\d+)?\z)");
    return text.contains(number);
}

QByteArray StringUtils::lowBytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text)
        bytes.append(static_cast<char>(character.cell()));
    return bytes;
}

QString StringUtils::base64Encode(const QString& text) {
    return QString::fromLatin1(lowBytes(text).toBase64());
}

int StringUtils::checkStringLength(const QString& text) {
    return rt::multibyteLength(text);
}

} // namespace framework
