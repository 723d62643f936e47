#include "runtime/net/SystemExchange.h"

#include <QNetworkReply>

namespace rt {

namespace {

/// Qt's own texts quote the address with its query, so they cannot be used.
QString reasonFor(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "connection refused";
    case QNetworkReply::RemoteHostClosedError:
        return "connection closed";
    case QNetworkReply::HostNotFoundError:
        return "host not found";
    case QNetworkReply::TimeoutError:
        return "timed out";
    case QNetworkReply::SslHandshakeFailedError:
        return "secure connection not trusted";
    default:
        return format("network failure {}", static_cast<int>(error));
    }
}

/// Qt counts an error status among its errors, although the answer has arrived whole.
bool isFromStatus(QNetworkReply::NetworkError error) {
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           error == QNetworkReply::ProxyAuthenticationRequiredError ||
           error >= QNetworkReply::InternalServerError;
}

} // namespace

SystemExchange::SystemExchange(Object& owner, QNetworkReply& reply, Transport::ExchangeHandlers handlers)
    : reply_(reply), handlers_(std::move(handlers)), courier_(owner) {
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &context_, [this] { passHead(); });
    QObject::connect(&reply, &QNetworkReply::readyRead, &context_, [this] { passBody(); });
    QObject::connect(&reply, &QNetworkReply::finished, &context_, [this] { passEnd(); });
    if (reply.operation() == QNetworkAccessManager::PostOperation)
        QObject::connect(&reply, &QNetworkReply::uploadProgress, &context_,
                         [this] { courier_.post(0, handlers_.sent); });
}

SystemExchange::~SystemExchange() {
    if (!reply_.isFinished()) {
        reply_.disconnect(&context_);
        reply_.abort();
    }
    reply_.deleteLater();
}

void SystemExchange::passHead() {
    const int status = hasHead_ ? 0 : reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return;
    hasHead_ = true;
    HttpHeaders headers;
    for (const auto& [name, value] : reply_.rawHeaderPairs())
        headers.push_back({QString::fromLatin1(name), QString::fromUtf8(value)});
    courier_.post(0, handlers_.head, status, headers);
}

void SystemExchange::passBody() {
    passHead();
    if (hasHead_ && reply_.bytesAvailable() > 0)
        courier_.post(0, handlers_.body, reply_.readAll());
}

void SystemExchange::passEnd() {
    passBody();
    const QNetworkReply::NetworkError error = reply_.error();
    if (hasHead_ && (error == QNetworkReply::NoError || isFromStatus(error)))
        courier_.post(0, handlers_.finished);
    else
        courier_.post(0, handlers_.failed, NetworkFailure{reasonFor(error)});
}

} // namespace rt
