#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <utility>

namespace standin {

namespace status {
inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int UPGRADE_REQUIRED = 426;
inline constexpr int TOO_MANY_REQUESTS = 429;
} // namespace status

/// An HTTP request as the handlers see it, whatever carried it.
struct Request {
    QString method;
    QString path;
    /// The fields of the query and of the form in the body.
    QMap<QString, QString> fields;
    /// By lower-case name.
    QMap<QString, QString> headers;

    /// `target` is the path and the query as they stand in the request line.
    static Request parse(const QString& method, const QByteArray& target, const QByteArray& body = {});

    QString field(const QString& name) const { return fields.value(name); }
    QString header(const QString& name) const { return headers.value(name.toLower()); }

    /// Paths match in any letter case, because the game lower-cases some of the addresses that it asks for.
    bool is(const QString& otherMethod, const QString& otherPath) const;
};

struct Response {
    int status = status::OK;
    QByteArray contentType;
    QByteArray body;

    static Response bytes(const QByteArray& body);
    static Response text(const QString& text, int status = status::OK);
    static Response json(const QJsonObject& object, int status = status::OK);
    static Response xml(const QString& document);
    static Response notFound();
};

using XmlAttributes = std::initializer_list<std::pair<const char*, QString>>;

/// The text of one element. The attributes' values are escaped; `content` is markup already.
QString xmlElement(const QString& name, XmlAttributes attributes = {}, const QString& content = {});

} // namespace standin
