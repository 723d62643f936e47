// Case, words and substitution.

#include "framework/utils/StringUtils.h"

#include "runtime/core/Dictionary.h"

#include <QRegularExpression>

#include <algorithm>

namespace framework {

namespace {

QString withFirstWordCharacter(QString text, QChar (*change)(QChar)) {
    const auto first = std::find_if(text.begin(), text.end(), StringUtils::isWordCharacter);
    if (first != text.end())
        *first = change(*first);
    return text;
}

rt::Dictionary::Entries placeholdersFor(const rt::Arguments& values) {
    if (const auto map = values.empty() ? nullptr : values.front().as<rt::Dictionary>())
        return map->entries();
    rt::Dictionary::Entries numbered;
    for (const rt::Value& value : values)
        numbered.insert(QString::number(numbered.size()), value);
    return numbered;
}

} // namespace

bool StringUtils::isWordCharacter(QChar character) {
    constexpr char16_t asciiEnd = 0x80;
    return character == '_' || (character.unicode() < asciiEnd && character.isLetterOrNumber());
}

QString StringUtils::capitalize(const QString& text, bool allWords) {
    QString result = trimLeft(text);
    for (qsizetype index = 0; index < result.size(); ++index) {
        const bool raised =
            index == 0 ? allWords || isWordCharacter(result[0]) : allWords && isWhiteSpace(result[index - 1]);
        if (raised)
            result[index] = result[index].toUpper();
    }
    return result;
}

QString StringUtils::properCase(const QString& text) {
    static const QRegularExpression pronoun(R"(\bi\b)");
    QString result = capitalize(text.toLower());
    if (const qsizetype index = result.indexOf(pronoun); index >= 0)
        result[index] = 'I';
    return result;
}

QString StringUtils::swapCase(const QString& text) {
    return withFirstWordCharacter(
        text, [](QChar first) { return first.isUpper() ? first.toLower() : first.toUpper(); });
}

QString StringUtils::reverse(const QString& text) {
    QString result = text;
    std::reverse(result.begin(), result.end());
    return result;
}

QString StringUtils::reverseWords(const QString& text) {
    QStringList words = removeExtraWhitespace(text).split(' ');
    std::reverse(words.begin(), words.end());
    return words.join("");
}

int StringUtils::wordCount(const QString& text) {
    int count = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (isWordCharacter(text[index]) && (index == 0 || !isWordCharacter(text[index - 1])))
            ++count;
    }
    return count;
}

QString StringUtils::stripTags(const QString& text) {
    static const QRegularExpression tag("<[^>]+>");
    return QString(text).remove(tag);
}

QString StringUtils::quote(const QString& text) {
    QString escaped = text;
    escaped.replace('\\', R"(\\)").replace('"', R"(\")").replace('\r', R"(\r)").replace('\n', R"(\n)");
    return '"' + escaped + '"';
}

QString StringUtils::supplant(const QString& text, const rt::Arguments& values) {
    static const QRegularExpression placeholder(R"(\{([^{}]*)\})");
    const rt::Dictionary::Entries known = placeholdersFor(values);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const auto value = known.constFind(match.capturedView(1));
        if (value == known.end())
            continue;
        result += text.mid(copied, match.capturedStart() - copied) + value.value().toString();
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

} // namespace framework
