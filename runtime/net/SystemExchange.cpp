/*
 * Runs one HTTP request from its bytes on the wire to its last handler call. The request goes out
 * on an idle connection from the pool or on a new one, and whatever arrives is fed to the parser,
 * whose state decides when the exchange is over. Each way of ending passes through
 * letGoOfSocket(), which clears socket_; the other methods test that pointer to learn whether the
 * exchange still runs.
 */
#include "runtime/net/SystemExchange.h"

#include "runtime/net/SocketPool.h"

#include <QSslSocket>

namespace rt {

namespace {

QString reasonFor(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return "connection refused";
    case QAbstractSocket::RemoteHostClosedError:
        return "connection closed";
    case QAbstractSocket::HostNotFoundError:
        return "host not found";
    case QAbstractSocket::SocketTimeoutError:
        return "timed out";
    case QAbstractSocket::SslHandshakeFailedError:
        return "secure connection not trusted";
    default:
        return format("network failure {}", static_cast<int>(error));
    }
}

QByteArray bytesOf(const WireRequest& request) {
    const QUrl& url = request.url;
    QString target =
        url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith(u'/'))
        target.prepend(u'/');

    HttpHeaders headers{{"Host", url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded)},
                        {"User-Agent", "Quenfield"},
                        {"Accept-Encoding", "identity"}};
    headers.insert(headers.end(), request.headers.begin(), request.headers.end());
    // A POST states its length even when the body is empty, so that the server need not guess
    // where the request ends.
    if (request.method == u"POST")
        headers.push_back({"Content-Length", toText(request.body.size())});

    QString head = format("{} {} HTTP/1.1\r\n", request.method, target);
    for (const auto& [name, value] : headers)
        head += format("{}: {}\r\n", name, value);
    return head.toUtf8() + "\r\n" + request.body;
}

} // namespace

SystemExchange::SystemExchange(Object& owner, SocketPool& pool, WireRequest request,
                               Transport::ExchangeHandlers handlers)
    : owner_(owner), pool_(pool), request_(std::move(request)), handlers_(std::move(handlers)),
      courier_(owner) {
    sendOn(pool_.takeIdle(request_.url, owner_.now()));
}

SystemExchange::~SystemExchange() {
    letGoOfSocket();
}

void SystemExchange::sendOn(QSslSocket* idleSocket) {
    mayBeStale_ = idleSocket != nullptr;
    socket_ = idleSocket ? idleSocket : pool_.create();
    QObject::connect(socket_, &QSslSocket::readyRead, &context_, [this] { receive(); });
    QObject::connect(socket_, &QSslSocket::errorOccurred, &context_,
                     [this](QAbstractSocket::SocketError error) { onError(error); });
    if (!request_.body.isEmpty()) {
        // Under TLS the first signal only tells that the bytes have been encrypted, which is done at once.
        const auto onSent = [this] { courier_.post(0, handlers_.sent); };
        QObject::connect(socket_, &QSslSocket::bytesWritten, &context_, onSent);
        QObject::connect(socket_, &QSslSocket::encryptedBytesWritten, &context_, onSent);
    }

    if (!idleSocket)
        pool_.open(*socket_, request_.url);
    // Opening can fail at once. What is written before the connection stands waits for it.
    if (socket_)
        socket_->write(bytesOf(request_));
}

// Also called with nothing to read, to act on what the parser has concluded since. The first byte
// of an answer proves the connection alive and rules out a second attempt. `head` is posted only
// in the call in which the parser completes it, ahead of any body bytes from the same read.
void SystemExchange::receive() {
    const QByteArray bytes = socket_->bytesAvailable() > 0 ? socket_->readAll() : QByteArray();
    mayBeStale_ = mayBeStale_ && bytes.isEmpty();
    const bool hadHead = parser_.head().has_value();
    const QByteArray body = parser_.feed(bytes);

    if (!hadHead && parser_.head())
        courier_.post(0, handlers_.head, parser_.head()->status, parser_.head()->headers);
    bodySize_ += body.size();
    if (!body.isEmpty())
        courier_.post(0, handlers_.body, body);
    // Reading stops here, since the loader will refuse the body before it sees all that is on the way.
    if (request_.maxBody > 0 && bodySize_ > request_.maxBody) {
        fail("answer too large");
    } else if (parser_.isMalformed()) {
        fail("malformed answer");
    } else if (parser_.isComplete()) {
        letGoOfSocket();
        courier_.post(0, handlers_.finished);
    }
}

// What arrived before the error is handled first, as it may already complete the answer and clear
// socket_. After a close by the server the parser is told that no more will come, and the second
// receive() feeds it nothing but acts on its verdict.
void SystemExchange::onError(QAbstractSocket::SocketError error) {
    receive();
    if (socket_ && error == QAbstractSocket::RemoteHostClosedError) {
        parser_.endOfStream();
        receive();
    }
    if (!socket_)
        return;
    if (!mayBeStale_) {
        // Only a handshake that failed over the certificate lists errors here; one that broke down
        // otherwise counts as an ordinary network failure.
        const bool isUntrusted =
            error == QAbstractSocket::SslHandshakeFailedError && !socket_->sslHandshakeErrors().isEmpty();
        return fail(reasonFor(error),
                    isUntrusted ? NetworkFailure::Kind::Untrusted : NetworkFailure::Kind::InputOutput);
    }
    // Not a byte of answer came on a reused connection, so the request is sent again on a new one.
    // sendOn(nullptr) clears mayBeStale_, which limits this to one repeat.
    letGoOfSocket();
    sendOn(nullptr);
}

void SystemExchange::fail(const QString& reason, NetworkFailure::Kind kind) {
    letGoOfSocket();
    courier_.post(0, handlers_.failed, NetworkFailure{reason, kind});
}

// May be called again after the exchange has ended, as the destructor does; it then finds null and
// returns. A socket with unsent bytes is never pooled, because the rest of this request would run
// into the next one. Under TLS such bytes can wait in either of two buffers.
void SystemExchange::letGoOfSocket() {
    QSslSocket* socket = std::exchange(socket_, nullptr);
    if (!socket)
        return;
    socket->disconnect(&context_);
    if (parser_.allowsReuse() && socket->bytesToWrite() + socket->encryptedBytesToWrite() == 0)
        pool_.keep(*socket, request_.url, owner_.now());
    else
        SocketPool::discard(*socket);
}

} // namespace rt
