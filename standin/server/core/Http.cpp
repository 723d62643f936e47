/*
 * Turns the parts of an HTTP request into a Request and builds the responses and XML that answer
 * it. Fields from the query and the body end up in one map. The response makers differ in content
 * type and encode text as UTF-8.
 */
#include "standin/server/core/Http.h"

#include <QJsonDocument>
#include <QUrl>

namespace standin {
namespace {

/// What stands before and after the first separator.
std::pair<QByteArray, QByteArray> cut(const QByteArray& bytes, char separator) {
    // Only the first separator counts: "a=b=c" gives "a" and "b=c".
    const qsizetype at = bytes.indexOf(separator);
    if (at < 0)
        return {bytes, {}};
    return {bytes.left(at), bytes.mid(at + 1)};
}

QMap<QString, QString> decodeForm(QByteArray form) {
    QMap<QString, QString> fields;
    // Plus signs and separators are dealt with before the percent codes, so "a%2Bb+c" becomes "a+b
    // c" and an encoded "&" stays within its value. When a name repeats, the last value wins.
    for (const QByteArray& field : form.replace('+', ' ').split('&')) {
        const auto [name, value] = cut(field, '=');
        // Also drops the empty piece that arises when the query or the body is empty.
        if (!name.isEmpty())
            fields.insert(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value));
    }
    return fields;
}

} // namespace

Request Request::parse(const QString& method, const QByteArray& target, const QByteArray& body) {
    // Cut before decoding, so an encoded question mark stays in the path. The body follows the
    // query, so its value wins for a name in both.
    const auto [path, query] = cut(target, '?');
    return {
        .method = method, .path = QUrl::fromPercentEncoding(path), .fields = decodeForm(query + '&' + body)};
}

bool Request::is(const QString& otherMethod, const QString& otherPath) const {
    return method == otherMethod && path.compare(otherPath, Qt::CaseInsensitive) == 0;
}

Response Response::bytes(const QByteArray& body) {
    return {status::OK, "application/octet-stream", body};
}

Response Response::text(const QString& text, int status) {
    return {status, "text/plain; charset=utf-8", text.toUtf8()};
}

Response Response::json(const QJsonObject& object, int status) {
    return {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response Response::xml(const QString& document) {
    return {status::OK, "text/xml; charset=utf-8", document.toUtf8()};
}

Response Response::notFound() {
    return text("Not found", status::NOT_FOUND);
}

QString xmlElement(const QString& name, XmlAttributes attributes, const QString& content) {
    QString tag = '<' + name;
    // Values are escaped here but content is not, so that elements can nest; plain text must be
    // escaped by the caller.
    for (const auto& [attribute, value] : attributes)
        tag += QString(" %1=\"%2\"").arg(attribute, value.toHtmlEscaped());
    return content.isEmpty() ? tag + "/>\n" : tag + ">\n" + content + "</" + name + ">\n";
}

} // namespace standin
