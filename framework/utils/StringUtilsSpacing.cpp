// Blanks, padding and shortening.

#include "framework/utils/StringUtils.h"

#include <algorithm>

namespace framework {

namespace {

bool isListedBlank(QChar character) {
    const char16_t code = character.unicode();
    return code == u'\t' || code == u' ' || code == 0xF0D8 || (code >= 0xE7D5 && code <= 0xE7E5);
}

bool isCommonChinese(QChar character) {
    return character.unicode() >= 0x4E00 && character.unicode() <= 0x9FA5;
}

QString withoutTrailing(const QString& text, bool (*belongs)(QChar)) {
    return text.left(text.rend() - std::find_if_not(text.rbegin(), text.rend(), belongs));
}

/// As many whole copies of `pad` as bring the text to the length, or just past it.
QString filling(const QString& text, const QString& pad, int length) {
    if (pad.isEmpty() || text.size() >= length)
        return {};
    return pad.repeated((length - text.size() + pad.size() - 1) / pad.size());
}

} // namespace

bool StringUtils::isWhiteSpace(QChar character) {
    return QStringView(u" \t\n\r\f").contains(character);
}

QString StringUtils::trim(const QString& text) {
    return trimLeft(trimRight(text));
}

QString StringUtils::trimLeft(const QString& text) {
    return text.right(text.end() - std::find_if_not(text.begin(), text.end(), isWhiteSpace));
}

QString StringUtils::trimRight(const QString& text) {
    return withoutTrailing(text, isWhiteSpace);
}

QString StringUtils::trimAll(const QString& text) {
    return trim(text).removeIf(isListedBlank);
}

QString StringUtils::removeExtraWhitespace(const QString& text) {
    QString result = "";
    for (const QChar character : trim(text)) {
        if (!isWhiteSpace(character))
            result += character;
        else if (!result.endsWith(' '))
            result += ' ';
    }
    return result;
}

bool StringUtils::hasText(const QString& text) {
    return !trim(text).isEmpty();
}

QString StringUtils::ljust(const QString& text, int width, const QString& pad) {
    return padRight(text, pad.left(1), width);
}

QString StringUtils::rjust(const QString& text, int width, const QString& pad) {
    return padLeft(text, pad.left(1), width);
}

QString StringUtils::center(const QString& text, int width, const QString& pad) {
    const QString both = filling(text, pad.left(1), width);
    return both.left(both.size() / 2) + text + both.mid(both.size() / 2);
}

QString StringUtils::padLeft(const QString& text, const QString& padText, int length) {
    return filling(text, padText, length) + text;
}

QString StringUtils::padRight(const QString& text, const QString& padText, int length) {
    return text + filling(text, padText, length);
}

QString StringUtils::repeat(const QString& text, int count) {
    return text.repeated(count);
}

QString StringUtils::truncate(const QString& text, int length, const QString& suffix) {
    const qsizetype room = (length == 0 ? text.size() : length) - suffix.size();
    if (room < 0 || text.size() <= room)
        return text;
    QString kept = text.left(room);
    if (!isWhiteSpace(text[room]))
        kept = trimRight(withoutTrailing(kept, isWordCharacter));
    return kept + suffix;
}

QString StringUtils::substr(const QString& text, int width) {
    int reached = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        reached += isCommonChinese(text[index]) ? 2 : 1;
        if (reached >= width)
            return text.left(index + 1);
    }
    return text;
}

} // namespace framework
