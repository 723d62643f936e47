#pragma once

#include "runtime/core/Object.h"

#include <QStringList>

namespace framework {

/// The framework's text toolbox. Lengths count 16-bit units, and a missing text is a null QString.
class StringUtils final : public rt::Object {
public:
    static constexpr const char* BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr const char* defaultPad = " ";
    static constexpr const char* defaultSuffix = "...";
    static constexpr const char* defaultBlockDelimiter = ".";
    static constexpr const char* defaultPathDelimiter = "/";

    /// Space, tab, line feed, carriage return and form feed.
    static bool isWhiteSpace(QChar character);
    /// An ASCII letter, a digit or "_".
    static bool isWordCharacter(QChar character);

    // Search and slicing. The slices are empty where what is looked for does not occur.
    static QString afterFirst(const QString& text, const QString& sub);
    static QString afterLast(const QString& text, const QString& sub);
    static QString beforeFirst(const QString& text, const QString& sub);
    static QString beforeLast(const QString& text, const QString& sub);
    static QString between(const QString& text, const QString& start, const QString& end);
    static bool contains(const QString& text, const QString& sub);
    static bool beginsWith(const QString& text, const QString& prefix);
    /// `end` is a pattern.
    static bool endsWith(const QString& text, const QString& end);
    /// For these two, `sub` is a pattern in which only "^", "$" and "|" keep their meaning.
    static int countOf(const QString& text, const QString& sub, bool caseSensitive = true);
    static QString remove(const QString& text, const QString& sub, bool caseSensitive = true);
    /// Pieces of at most `length` that end in a delimiter; a piece without one is truncated and followed by
    /// "".
    static QStringList block(const QString& text, int length,
                             const QString& delimiter = defaultBlockDelimiter);

    // Blanks.
    static QString trim(const QString& text);
    static QString trimLeft(const QString& text);
    static QString trimRight(const QString& text);
    /// Also removes inner spaces and tabs, and the private-use codes that show as blanks.
    static QString trimAll(const QString& text);
    static QString removeExtraWhitespace(const QString& text);
    static bool hasText(const QString& text);
    static bool isEmpty(const QString& text) { return text.isEmpty(); }
    static bool isNullOrEmpty(const QString& text) { return text.isEmpty(); }

    // Padding and shortening. The first three pad with the first character of `pad` only.
    static QString ljust(const QString& text, int width, const QString& pad = defaultPad);
    static QString rjust(const QString& text, int width, const QString& pad = defaultPad);
    static QString center(const QString& text, int width, const QString& pad = defaultPad);
    static QString padLeft(const QString& text, const QString& padText, int length);
    static QString padRight(const QString& text, const QString& padText, int length);
    static QString repeat(const QString& text, int count = 1);
    /// Cuts between words. A length of 0 stands for the text's own.
    static QString truncate(const QString& text, int length, const QString& suffix = defaultSuffix);
    /// The shortest prefix that reaches the width, a common Chinese character counting twice.
    static QString substr(const QString& text, int width);

    // Case and words.
    static QString capitalize(const QString& text, bool allWords = false);
    static QString properCase(const QString& text);
    /// Of the first word character only.
    static QString swapCase(const QString& text);
    static QString reverse(const QString& text);
    /// The words are joined with nothing between them.
    static QString reverseWords(const QString& text);
    static int wordCount(const QString& text);
    static QString stripTags(const QString& text);
    static QString quote(const QString& text);
    /// Fills in "{name}" when the first value is a Dictionary, and "{0}", "{1}" and so on otherwise.
    static QString supplant(const QString& text, const rt::Arguments& values);

    // Comparison and numbers.
    static int editDistance(const QString& source, const QString& target);
    static double similarity(const QString& source, const QString& target);
    static bool isNumeric(const QString& text);
    static bool converBoolean(const QString& text) { return text == "true"; }

    // Encodings.
    /// The low 8 bits of each code unit.
    static QByteArray lowBytes(const QString& text);
    static QString base64Encode(const QString& text);
    /// The length in bytes of UTF-8, which is the phone's multibyte character set.
    static int checkStringLength(const QString& text);

    // Paths. The last three are empty for a path without a folder or without the suffix.
    static QString relativePath(const QString& base, const QString& path,
                                const QString& delimiter = defaultPathDelimiter);
    static QString substrLastFolder(const QString& path);
    static QString substrMovieName(const QString& path);
    static QString substrBswfName(const QString& path);
};

} // namespace framework
