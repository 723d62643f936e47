// Search, slicing and paths.

#include "framework/utils/StringUtils.h"

#include <QRegularExpression>

namespace framework {

namespace {

QRegularExpression searchPattern(QString sub, bool caseSensitive) {
    static const QRegularExpression takenLiterally(R"(([\][{}()*+?.\\]))");
    sub.replace(takenLiterally, R"(\\1)");
    return QRegularExpression(sub, caseSensitive ? QRegularExpression::NoPatternOption
                                                 : QRegularExpression::CaseInsensitiveOption);
}

QString lastSegment(const QString& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QStringList segmentsOf(QString path, const QString& delimiter) {
    if (path.endsWith('/'))
        path.chop(1);
    return path.split(delimiter);
}

} // namespace

QString StringUtils::afterFirst(const QString& text, const QString& sub) {
    const qsizetype index = text.indexOf(sub);
    return index < 0 ? "" : text.mid(index + sub.size());
}

QString StringUtils::afterLast(const QString& text, const QString& sub) {
    const qsizetype index = text.lastIndexOf(sub);
    return index < 0 ? "" : text.mid(index + sub.size());
}

QString StringUtils::beforeFirst(const QString& text, const QString& sub) {
    const qsizetype index = text.indexOf(sub);
    return index < 0 ? "" : text.left(index);
}

QString StringUtils::beforeLast(const QString& text, const QString& sub) {
    const qsizetype index = text.lastIndexOf(sub);
    return index < 0 ? "" : text.left(index);
}

QString StringUtils::between(const QString& text, const QString& start, const QString& end) {
    return beforeFirst(afterFirst(text, start), end);
}

bool StringUtils::contains(const QString& text, const QString& sub) {
    return !text.isNull() && text.contains(sub);
}

bool StringUtils::beginsWith(const QString& text, const QString& prefix) {
    return !text.isNull() && text.startsWith(prefix);
}

bool StringUtils::endsWith(const QString& text, const QString& end) {
    const QRegularExpression pattern("(?:" + end + R"()\z)");
    return pattern.isValid() && text.contains(pattern);
}

int StringUtils::countOf(const QString& text, const QString& sub, bool caseSensitive) {
    if (text.isNull())
        return 0;
    int count = 0;
    for (auto matches = searchPattern(sub, caseSensitive).globalMatch(text); matches.hasNext();
         matches.next())
        ++count;
    return count;
}

QString StringUtils::remove(const QString& text, const QString& sub, bool caseSensitive) {
    return QString(text).remove(searchPattern(sub, caseSensitive));
}

QStringList StringUtils::block(const QString& text, int length, const QString& delimiter) {
    QStringList pieces;
    if (length <= 0 || delimiter.isEmpty() || !text.contains(delimiter))
        return pieces;
    for (qsizetype position = 0; position < text.size();) {
        QString chunk = text.mid(position, length);
        if (!chunk.contains(delimiter)) {
            pieces.append(truncate(chunk, static_cast<int>(chunk.size())));
            position += chunk.size();
        }
        while (!chunk.isEmpty() && !delimiter.contains(chunk.back()))
            chunk.chop(1);
        pieces.append(chunk);
        position += chunk.size();
    }
    return pieces;
}

QString StringUtils::relativePath(const QString& base, const QString& path, const QString& delimiter) {
    const QStringList from = segmentsOf(base, delimiter);
    const QStringList to = segmentsOf(path, delimiter);
    qsizetype common = 0;
    while (common < from.size() && common < to.size() &&
           from[common].compare(to[common], Qt::CaseInsensitive) == 0)
        ++common;
    if (common == 0)
        return path;
    const QStringList upwards =
        common == from.size() ? QStringList{"."} : QStringList(from.size() - common, "..");
    return (upwards + to.mid(common)).join(delimiter);
}

QString StringUtils::substrLastFolder(const QString& path) {
    return lastSegment(beforeLast(path, "/"));
}

QString StringUtils::substrMovieName(const QString& path) {
    return lastSegment(beforeLast(path, ".swf"));
}

QString StringUtils::substrBswfName(const QString& path) {
    return lastSegment(beforeLast(path, ".bswf"));
}

} // namespace framework
